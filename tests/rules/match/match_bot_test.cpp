// The match room's bot plays from what it saw face up.
#include "rules/match/match_bot.h"

#include "match_fixture.h"

namespace {

using MatchBotTest = MatchGameTest;

// With four pairs on the board a player who remembers every card clears them within six turns
// (two turns of guesses, then one match a turn); one who forgets rarely does.
TEST_F(MatchBotTest, RemembersTheCardsItSawAndClearsFourPairsWithinSixTurns) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    journal_.clear();
    game_.reset();
    run().deck.clear();
    deck_set("AABBCCDD");
    seed_ = seed;
    MatchBot bot(seed);
    room().game_start();
    for (int i = 0; i < 20000 && !(room().round_ended && !room().busy()); ++i) {
      bot.act(room());
      frame();
    }
    EXPECT_TRUE(room().round_ended);
    EXPECT_EQ(room().match_number, 4);
    EXPECT_LE(room().turns_used, 6);
  }
}

}  // namespace
