// Dealing in the match room: the dealing order from the board generator, waves onto the
// empty board with their counter and hooks, and the turn that follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "match_fixture.h"
#include "rules/run/player_run.h"

namespace {

// Gives one entry for each board position, with "." for an empty one, so comparing two results
// compares the gaps as well as the cards.
std::vector<std::string> board_keys(const MatchGame& game) {
  std::vector<std::string> keys;
  for (const CardDataPtr& card : game.board) keys.push_back(card ? card->key : ".");
  return keys;
}

TEST_F(MatchGameTest, AWaveLandsOnTheFirstPositionsInOrderWithItsCounterAndHooks) {
  deck_set("ABC");
  hat_add("h1", true);
  start();
  // The start and turn hooks of the cards come in deck order, A, B, C, while the deal and
  // post-deal hooks follow board positions. The deal is shuffled, so those keys are read from the
  // board.
  const Journal expected = {"A on_match_game_start",
                            "B on_match_game_start",
                            "C on_match_game_start",
                            "h1 on_match_game_start",
                            "h1 triggered",
                            "h1 on_card_dealt_to_board " + room().board[0]->key,
                            "h1 triggered",
                            "h1 on_card_dealt_to_board " + room().board[1]->key,
                            "h1 triggered",
                            "h1 on_card_dealt_to_board " + room().board[2]->key,
                            "h1 triggered",
                            room().board[0]->key + " on_post_deal_cards",
                            room().board[1]->key + " on_post_deal_cards",
                            room().board[2]->key + " on_post_deal_cards",
                            "h1 on_post_deal_cards",  // no trigger from this one
                            "h1 on_turn_start",
                            "h1 triggered",
                            "A on_turn_start",
                            "B on_turn_start",
                            "C on_turn_start"};
  EXPECT_EQ(journal_, expected);
  Journal counter;
  for (const std::string& call : looks_.calls)
    if (call.rfind("deck ", 0) == 0) counter.push_back(call);
  // The counter is shown once before the first card and again after each one, so three cards give
  // four calls.
  EXPECT_EQ(counter, (Journal{"deck 3/3", "deck 2/3", "deck 1/3", "deck 0/3"}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(room().board[static_cast<std::size_t>(i)]->board_i, i);
  EXPECT_FALSE(room().board[3]);
  EXPECT_TRUE(room().deck.empty());
}

TEST_F(MatchGameTest, TheBoardOrderComesFromTheBoardGeneratorAlone) {
  deck_set("ABCDEFGHIJKLMNOP");
  // A copy of the generator's state, so that later deals can start from the same point.
  const engine::RandomNumberGenerator run_rng = run().rng;
  start();
  const auto first = board_keys(room());

  // The same board seed deals the same board; the run's generator plays no part.
  game_.reset();
  run().rng = run_rng;
  // One extra draw puts the run's generator in another state than at the first deal.
  run().rng.randi();
  start();
  EXPECT_EQ(board_keys(room()), first);

  game_.reset();
  run().rng = run_rng;
  // Set before start(), because room() hands seed_ to the board generator only when it builds a
  // new room.
  seed_ = 8;
  start();
  EXPECT_NE(board_keys(room()), first);
}

TEST_F(MatchGameTest, SeventeenCardsInPairsDealEightPairsFirstAndTheSingleLast) {
  deck_set("AABBCCDDEEFFGGHHZ");
  start();
  std::map<std::string, int> counts;
  // No null check is needed here: seventeen cards fill all sixteen positions.
  for (const CardDataPtr& card : room().board) ++counts[card->key];
  EXPECT_EQ(counts.size(), 8u);
  for (const auto& [key, count] : counts) EXPECT_EQ(count, 2) << key;
  ASSERT_EQ(room().deck.size(), 1u);
  EXPECT_EQ(room().deck[0]->key, "Z");
  const auto last_count =
      std::find_if(looks_.calls.rbegin(), looks_.calls.rend(),
                   [](const std::string& c) { return c.rfind("deck ", 0) == 0; });
  EXPECT_EQ(*last_count, "deck 1/17");
}

TEST_F(MatchGameTest, TheNextWaveIsDealtOnlyOnceTheBoardIsEmpty) {
  deck_set("AABBCCDDEEFFGGHHZZ");
  // Eight matches take eight turns, which would use up the fixture's 8 and end the round before
  // the last check.
  run().turns = 20;
  start();
  ASSERT_EQ(room().deck.size(), 2u);
  // Read now, because the deck is empty once the second wave is dealt.
  const std::string last_key = room().deck[0]->key;
  // Match every pair of the first wave; the last one empties the board.
  for (int pair = 0; pair < 8; ++pair) {
    const auto keys = board_keys(room());
    // Before each pass at least one pair is still on the board, so the search finds a key.
    const std::string key =
        *std::find_if(keys.begin(), keys.end(), [](const std::string& k) { return k != "."; });
    EXPECT_EQ(room().deck.size(), 2u);
    press_key(key);
    // The second press completes the match and settles the room; after the eighth pair that
    // includes dealing the next wave.
    press_key(key);
  }
  EXPECT_EQ(room().match_number, 8);
  EXPECT_EQ(board_keys(room())[0], last_key);
  EXPECT_EQ(board_keys(room())[1], last_key);
  EXPECT_FALSE(room().board[2]);
  EXPECT_TRUE(room().deck.empty());
  EXPECT_FALSE(room().round_ended);
}

}  // namespace
