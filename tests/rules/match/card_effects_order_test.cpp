// Card effects where the order of the room's hooks decides the outcome: a card acting on the
// cards of matches already made, and cards created in the middle of a round taking part in
// the hooks that follow.
#include <gtest/gtest.h>

#include <cstddef>

#include "card_rows_fixture.h"
#include "rules/content/match_data.h"
#include "rules/run/player_run.h"

namespace {

class CardEffectsOrderTest : public card_rows::CardRowsPlayer {
 protected:
  const MatchData& made(std::size_t index) { return *room().matches[index]; }
};

// The sun's buff reaches the fruit matched before it, and that match scores with it.
TEST_F(CardEffectsOrderTest, ABuffOfMatchedCardsRaisesTheirMatchsScore) {
  run().turns = 2;
  for (const char* key : {"c001", "c001", "c051", "c051"}) deck_add_key(key);
  goal_free();
  start();
  match("c001");
  const Money before = made(0).money;
  match("c051");
  EXPECT_EQ(before, 2);
  EXPECT_EQ(made(0).money, 2 * (1 + 2));
  EXPECT_EQ(made(1).money, 2);  // the suns themselves are no fruit: their raised payouts
  const Money scored = made(0).money * made(0).multiplier + made(1).money * made(1).multiplier;
  round_finish();
  EXPECT_EQ(looks_.fields.money_after_matches, scored);
}

// Eggs laid by a chicken left unmatched are the match right after the grapes' and receive
// the bonus the grapes promised it.
TEST_F(CardEffectsOrderTest, ACreatedMatchReceivesThePromiseOfTheMatchBeforeIt) {
  for (const char* key : {"c004", "c004", "c052", "c052", "c001"}) deck_add_key(key);
  start();
  match("c004");
  press_key("c052");
  press_key("c001");
  ASSERT_EQ(room().match_number, 2);
  ASSERT_EQ(made(1).card_data_list.size(), 2u);
  for (const CardDataPtr& egg : made(1).card_data_list) {
    EXPECT_EQ(egg->key, "c053");
    EXPECT_EQ(egg->sources_bonus.get("c004"), 2);
  }
}

// The emeralds of a volcano are matched one set after another, each set knowing the emerald
// matches made before it.
TEST_F(CardEffectsOrderTest, EmeraldSetsCreatedTogetherPayMoreOneAfterAnother) {
  for (const char* key : {"c094", "c094", "c088", "c088", "c088", "c088"}) deck_add_key(key);
  start();
  match("c094");
  ASSERT_EQ(room().match_number, 1 + 4);
  for (int index = 1; index <= 4; ++index) {
    const MatchData& emeralds = made(static_cast<std::size_t>(index));
    EXPECT_EQ(emeralds.multiplier, 1);
    for (const CardDataPtr& card : emeralds.card_data_list) {
      EXPECT_EQ(card->key, "c093");
      EXPECT_EQ(card->sources_bonus.get("c093"), index - 1);
    }
  }
}

// Flowers created by the clover take part in their own match's hooks: their multiplier rises,
// and at the round's cleanup they leave the deck.
TEST_F(CardEffectsOrderTest, CreatedFlowersRaiseTheirOwnMatchAndLeaveAfterTheRound) {
  run().turns = 2;
  for (const char* key : {"c081", "c081", "c072", "c072"}) deck_add_key(key);
  goal_free();
  start();
  match("c081");
  match("c072");
  ASSERT_EQ(room().match_number, 3);
  EXPECT_EQ(made(2).sources_multiplier.get("c082"), 4);
  round_finish();
  for (const CardDataPtr& card : run().deck) EXPECT_NE(card->key, "c082");
  EXPECT_EQ(run().deck.size(), 4u);  // the clovers and the rain clouds
}

// Cards that a card adds to the board join every later deck pass: a caterpillar grows on the
// sprouts that a sunflower sowed.
TEST_F(CardEffectsOrderTest, SproutsSownMidRoundFeedTheCaterpillarWhenMatched) {
  const CardDataPtr caterpillar = deck_add_key("c035");
  for (const char* key : {"c020", "c020"}) deck_add_key(key);
  start();
  match("c020");
  match("c019");
  EXPECT_EQ(caterpillar->sources.get("c035"), 2);
}

}  // namespace
