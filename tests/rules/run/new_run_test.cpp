// A new run: the cat's parameters and starting content, the unlocks taken from the profile,
// and the one statistic it books.
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/content/card_data.h"
#include "rules/content/cat_data.h"
#include "rules/content/hat_data.h"
#include "rules/run/run_fixture.h"

namespace {

using Keys = std::vector<std::string>;

class NewRunTest : public RunTest {};

TEST_F(NewRunTest, EveryCatStartsWithFreshCopiesOfItsDeckAndHat) {
  for (const auto& entry : game_data().cat_defs) {
    SCOPED_TRACE(entry.key);
    const CatData& cat = *entry.prototype;
    run().game_new(entry.key, 1);

    EXPECT_EQ(run().cat, &cat);
    EXPECT_EQ(run().difficulty, 1);
    EXPECT_EQ(run().flips_per_turn, cat.flips_per_turn);
    EXPECT_EQ(run().cards_per_match, cat.cards_per_match);
    EXPECT_EQ(run().level, 1);
    EXPECT_EQ(run().room, GameRoom::HAT_SELECT);
    EXPECT_TRUE(run().loaded);
    // The deck begins with the cat's cards in the cat's order, each a new card without paint.
    ASSERT_GE(run().deck.size(), cat.deck.size());
    for (std::size_t i = 0; i < cat.deck.size(); ++i) {
      EXPECT_EQ(run().deck[i]->key, cat.deck[i]->key);
      EXPECT_NE(run().deck[i], cat.deck[i]);
      EXPECT_EQ(run().deck[i]->paint, nullptr);
    }
    if (cat.hat) {
      ASSERT_FALSE(run().hats.empty());
      EXPECT_EQ(run().hats.front()->key, cat.hat->key);
      EXPECT_NE(run().hats.front(), cat.hat);
    } else {
      EXPECT_TRUE(run().hats.empty());
    }
  }
  EXPECT_FALSE(run().run_file_exists()) << "a new run writes no file";
}

TEST_F(NewRunTest, StartingHatJoinsAfterTheCardsAndBringsItsOwnCard) {
  run().game_new("tabby");
  // h991's on_add adds a c990, which it sees; the starting cards came before it.
  EXPECT_EQ(deck_keys(), (Keys{"c990", "c990", "c991", "c991", "c990"}));
  EXPECT_EQ(hat_keys(), (Keys{"h991"}));
  EXPECT_EQ(trace, (Keys{"c990 on_add", "discovery_set c990", "c990 on_add", "discovery_set c990",
                         "c991 on_add", "discovery_set c991", "c991 on_add", "discovery_set c991",
                         "h991 on_add", "c990 on_add", "h991 on_card_add c990",
                         "discovery_set c990", "discovery_set h991", "stat_add runs tabby 1"}));
  EXPECT_EQ(run().turns, 6);
  EXPECT_EQ(run().flips_per_turn, 3);
  EXPECT_EQ(run().cards_per_match, 3);
}

TEST_F(NewRunTest, ANewRunForgetsEverythingOfThePreviousOne) {
  run_fill();

  run().game_new("tabby");
  EXPECT_EQ(run().level, 1);
  EXPECT_EQ(run().cat_snacks, 0);
  EXPECT_EQ(run().shop_turn_increase, 0);
  EXPECT_EQ(run().shop_cards_remove, 0);
  EXPECT_EQ(run().hat_cost, 0);
  EXPECT_EQ(run().hat_goal, nullptr);
  EXPECT_TRUE(run().hat_goal_cards.empty());
  EXPECT_EQ(run().room, GameRoom::HAT_SELECT);
  EXPECT_TRUE(run().room_data.is_object() && run().room_data.empty());
  EXPECT_EQ(run().run_stats, RunStats{});
  EXPECT_EQ(run().turns, 6);
  EXPECT_EQ(run().difficulty, 0);
  EXPECT_EQ(run().deck.size(), 5u);
  EXPECT_EQ(run().hats.size(), 1u);
}

TEST_F(NewRunTest, GrumpyUnlocksHeroesThenMonstersBeforeTheRunTakesItsUnlocks) {
  run().game_new("grumpy");
  EXPECT_EQ(profile.notifications, (Keys{"t_hero", "t_monster"}));
  // The type-locked hero card is already among this run's cards.
  EXPECT_NE(std::find(run().card_unlocks.begin(), run().card_unlocks.end(), "c993"),
            run().card_unlocks.end());
  EXPECT_EQ(run().type_unlocks, profile.types);
  EXPECT_EQ(run().type_unlocks.back(), "t_monster");

  // A second grumpy run finds both unlocked and unlocks nothing again.
  run().game_new("grumpy");
  EXPECT_EQ(profile.notifications, (Keys{"t_hero", "t_monster"}));
}

TEST_F(NewRunTest, OtherCatsUnlockNoTypeAndLeaveLockedCardsOut) {
  run().game_new("tabby");
  EXPECT_TRUE(profile.notifications.empty());
  EXPECT_EQ(std::find(run().card_unlocks.begin(), run().card_unlocks.end(), "c993"),
            run().card_unlocks.end());
  // The unlocked keys keep the registry's order (the catalogue's own locked cards stay out too).
  Keys expected;
  for (const auto& entry : game_data().card_defs) {
    if (profile.card_unlock_check(entry.key)) expected.push_back(entry.key);
  }
  EXPECT_EQ(std::find(expected.begin(), expected.end(), "c993"), expected.end());
  EXPECT_EQ(run().card_unlocks, expected);
  Keys hats_expected;
  for (const auto& entry : game_data().hat_defs) {
    if (profile.hat_unlock_check(entry.key)) hats_expected.push_back(entry.key);
  }
  EXPECT_EQ(run().hat_unlocks, hats_expected);
}

TEST_F(NewRunTest, RunsStatisticGrowsByOneInTotalAndInTheCatsBucket) {
  run().game_new("tabby");
  run().game_new("orange");
  EXPECT_EQ((profile.stats[{"TOTAL", "runs"}]), 2);
  EXPECT_EQ((profile.stats[{"tabby", "runs"}]), 1);
  EXPECT_EQ((profile.stats[{"orange", "runs"}]), 1);
}

TEST_F(NewRunTest, EveryNewRunDrawsItsOwnGenerator) {
  run().game_new("tabby");
  const auto first_seed = run().rng.get_seed();
  run().game_new("tabby");
  EXPECT_NE(run().rng.get_seed(), first_seed);
}

}  // namespace
