// The start of a round and the end check: what is saved before the effect generator is drawn,
// the cards added on hard difficulties, the first end check 2.0 s in, and bad run values.
#include <gtest/gtest.h>

#include "engine/io/json.h"
#include "match_fixture.h"
#include "rules/content/utils.h"
#include "rules/run/player_run.h"

namespace {

TEST_F(MatchGameTest, StartSavesTheRoomBeforeTheEffectGeneratorTakesItsDraw) {
  deck_set("AB");
  run().room = GameRoom::HAT_SELECT;
  // Filled beforehand, so that the empty room_data in the file shows that the start cleared it.
  run().room_data = engine::Json{{"offer", 1}};
  const engine::RandomNumberGenerator before = run().rng;
  // rng_new moves on the generator it is given, so the draw is made on a copy: expected is the
  // generator the room should get, and drawn holds the state the run's own one should be left in.
  engine::RandomNumberGenerator drawn = before;
  const engine::RandomNumberGenerator expected = Utils::rng_new(drawn);

  room().game_start();

  const auto saved = engine::json_read_file(run().run_path);
  ASSERT_TRUE(saved.has_value());
  // What the file holds: the match room, no room state, the generator before the draw.
  EXPECT_EQ((*saved)["room"], static_cast<int>(GameRoom::MATCH));
  EXPECT_TRUE((*saved)["room_data"].empty());
  // The saved state is the one before the draw, so a generator restored from the file would make
  // the same draw again.
  EXPECT_EQ((*saved)["rng_state"], before.get_state());
  EXPECT_EQ(run().room, GameRoom::MATCH);
  EXPECT_EQ(room().rng.get_seed(), expected.get_seed());
  EXPECT_EQ(room().rng.get_state(), expected.get_state());
  EXPECT_EQ(run().rng.get_state(), drawn.get_state());  // one draw, and only one
}

TEST_F(MatchGameTest, StartHooksRunCardThenPaintThenHatsAndEveryCardStartsFaceDown) {
  deck_set("AB", true);
  hat_add("h1");
  // Turned up beforehand, or the face-down check below would prove nothing.
  for (const CardDataPtr& card : run().deck) card->revealed = true;
  room().game_start();
  // Each card's own hook is followed by its paint's before the next card has its turn; the hats
  // come after the whole deck.
  const Journal expected = {"A on_match_game_start",  "A:paint start",
                            "B on_match_game_start",  "B:paint start",
                            "h1 on_match_game_start", "h1 triggered"};
  EXPECT_EQ(journal_, expected);
  for (const CardDataPtr& card : run().deck) EXPECT_FALSE(card->revealed);
  EXPECT_EQ(room().turns_remaining, 8);
}

TEST_F(MatchGameTest, HardDifficultiesAddASetOfNewspapersThatLeaveAfterTheRound) {
  run().difficulty = 5;
  run().cards_per_match = 3;
  run().turns = 0;  // the round ends at the first end check
  room().game_start();
  // The deck was empty, so these cards are exactly the added set, as many as cards_per_match asks
  // for.
  ASSERT_EQ(run().deck.size(), 3u);
  for (const CardDataPtr& card : run().deck) {
    EXPECT_EQ(card->key, "c901");
    ASSERT_TRUE(card->paint);
    EXPECT_EQ(card->paint->key, "p901");
  }
  settle();
  frames(200);  // scoring, count and cleanup
  EXPECT_TRUE(run().deck.empty());
}

TEST_F(MatchGameTest, AnEmptyDeckEndsTheRoundAtTheFirstEndCheckTwoSecondsIn) {
  // Uses game_start, since start() runs on past the first end check, as the next test shows.
  room().game_start();
  // After 20 frames of 0.1 s the round is still open; the 21st ends it.
  frames(20, 0.1);
  EXPECT_FALSE(room().round_ended);
  frames(1, 0.1);
  EXPECT_TRUE(room().round_ended);
  for (const std::string& call : looks_.calls) EXPECT_NE(call.rfind("deal ", 0), 0u) << call;
}

TEST_F(MatchGameTest, NoTurnsLeftEndsTheRoundWithCardsStillToDeal) {
  deck_set("AABB");
  run().turns = -1;
  start();
  EXPECT_TRUE(room().round_ended);
  // All four cards are still in the room's deck: the round ended before one was dealt, and a
  // negative turn count ends it too.
  EXPECT_EQ(room().deck.size(), 4u);
}

TEST_F(MatchGameTest, CountsOutsideTheirRangeFallBackToTheCats) {
  struct Case {
    int flips, set, flips_used, set_used;
  };
  // Flips of 0 and 17 and a set of 1 are refused and become 2, while 3 flips and a set of 16 are
  // taken as they are.
  for (const Case& c : {Case{0, 2, 2, 2}, Case{17, 1, 2, 2}, Case{3, 16, 3, 16}}) {
    game_.reset();
    run().flips_per_turn = c.flips;
    run().cards_per_match = c.set;
    room().game_start();
    EXPECT_EQ(room().flips_per_turn, c.flips_used) << c.flips;
    EXPECT_EQ(room().cards_per_match, c.set_used) << c.set;
  }
}

TEST_F(MatchGameTest, TutorialsHoldTheRoundUntilClosedAndAreShownOnce) {
  // Removing the entry makes the tutorial count as not yet shown; closing it sets the entry to
  // true.
  tutorials_.erase("match_game");
  deck_set("AABB");
  start();
  EXPECT_EQ(looks_.calls.back(), "tutorial match_game");
  EXPECT_TRUE(room().busy());
  press_key("A");
  EXPECT_EQ(room().flips, 0);  // ignored while the tutorial is open
  room().tutorial_close();
  settle();
  EXPECT_FALSE(room().busy());
  EXPECT_TRUE(tutorials_["match_game"]);
}

TEST_F(MatchGameTest, TheFirstMatchTutorialWaitsForAMatchAndOpensAtTheNextTurnStart) {
  tutorials_.erase("first_match");
  deck_set("AABBCC");
  start();
  press_key("A");
  press_key("B");
  // The first turn ended without a match, so the next turn starts with no tutorial. The pair of
  // C's then ends the second turn, and the tutorial opens and holds the room until it is closed.
  EXPECT_FALSE(room().busy());
  press_key("C");
  press_key("C");
  EXPECT_EQ(looks_.calls.back(), "tutorial first_match");
  EXPECT_TRUE(room().busy());
  room().tutorial_close();
  settle();
  EXPECT_FALSE(room().busy());
}

}  // namespace
