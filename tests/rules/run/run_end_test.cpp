// The end of a run settled in the profile: difficulty and type unlocks, statistics,
// discovery counts, unlock events, the usage event, and the file of a lost run.
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/content/card_data.h"
#include "rules/content/hat_data.h"
#include "rules/content/paint_data.h"
#include "rules/run/run_fixture.h"

namespace {

using Keys = std::vector<std::string>;
using CatUnlocks = std::vector<std::pair<std::string, int>>;

class RunEndTest : public RunTest {
 protected:
  // A run of the cat whose deck holds only the given cards.
  void run_with_deck(const std::string& cat_key, int difficulty, const Keys& card_keys) {
    run().game_new(cat_key, difficulty);
    run().deck.clear();
    for (const auto& key : card_keys) run().deck.push_back(CardData::from_key(key));
    trace.clear();
  }
  bool traced(const std::string& line) const {
    return std::find(trace.begin(), trace.end(), line) != trace.end();
  }
};

TEST_F(RunEndTest, WinRaisesDifficultyUnlocks) {
  struct Case {
    CatUnlocks before;
    std::string cat;
    int difficulty;
    CatUnlocks after;
  };
  const Case cases[] = {
      // N = difficulty + 1, raised to the highest any cat holds; cats at 0 stay at 0.
      {{{"orange", 3}, {"grumpy", 0}, {"wizard", 1}},
       "grumpy",
       0,
       {{"orange", 3}, {"grumpy", 3}, {"wizard", 3}}},
      {{{"orange", 1}}, "orange", 1, {{"orange", 2}}},
      {{{"orange", 5}, {"grumpy", 0}}, "orange", 0, {{"orange", 5}, {"grumpy", 0}}},
      // Beyond the cat's highest difficulty: the cat selection limits what it offers.
      {{{"orange", 6}}, "orange", 6, {{"orange", 7}}},
      {{{"orange", 0}, {"grumpy", 2}}, "orange", 3, {{"orange", 4}, {"grumpy", 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cat + " at " + std::to_string(c.difficulty));
    profile.cats = c.before;
    run().game_new(c.cat, c.difficulty);
    run().run_win();
    EXPECT_EQ(profile.cats, c.after);
  }
}

TEST_F(RunEndTest, WinBooksTheWinThenTheEventThenTypesThenDiscoveries) {
  run_with_deck("tabby", 0, {"c990", "c990", "c991"});
  run().deck[2]->paint = PaintData::from_key("p990");
  run().hat_add(HatData::from_key("h990"));
  trace.clear();
  run().run_win();
  // Each key once: the two c990 count once; paints and hats count too.
  EXPECT_EQ(trace, (Keys{"stat_add wins tabby 1", "condition_unlock_event 13", "discovery_win c990",
                         "discovery_win c991", "discovery_win p990", "discovery_win h991",
                         "discovery_win h990"}));
  EXPECT_TRUE(run().loaded);
}

TEST_F(RunEndTest, FourCardsOfATypeInAWonDeckUnlockTheNextType) {
  struct Case {
    Keys deck;
    Keys unlocked;
  };
  const Case cases[] = {
      {{"c991", "c991", "c991"}, {}},
      {{"c991", "c991", "c991", "c991"}, {"t_charm"}},
      {{"c992", "c992", "c992", "c995"}, {"t_furniture"}},
      // A card of both types counts for both.
      {{"c995", "c995", "c995", "c995"}, {"t_charm", "t_furniture"}},
      {{"c991", "c991", "c991", "c992", "c992", "c992", "c995"}, {"t_charm", "t_furniture"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.deck));
    profile.notifications.clear();
    profile.types = {"t_fruit"};
    run_with_deck("tabby", 0, c.deck);
    run().run_win();
    EXPECT_EQ(profile.notifications, c.unlocked);
  }
}

TEST_F(RunEndTest, TypesUnlockedAlreadyAreNotUnlockedAgain) {
  profile.types = {"t_charm"};
  run_with_deck("tabby", 0, {"c991", "c991", "c991", "c991"});
  run().run_win();
  EXPECT_TRUE(profile.notifications.empty());
}

TEST_F(RunEndTest, WinKeepsTheRunAndItsFileWhileALaterLossDeletesIt) {
  run().game_new("tabby");
  run().save();
  run().run_win();
  EXPECT_TRUE(run().run_file_exists());
  run().queue_save();
  run().run_lose();
  EXPECT_TRUE(traced("condition_unlock_event 14"));
  EXPECT_FALSE(run().run_file_exists());
  frame();
  EXPECT_FALSE(run().run_file_exists());
}

TEST_F(RunEndTest, LossRaisesItsEventAndTouchesNothingElseOfTheProfile) {
  run_with_deck("tabby", 0, {"c991", "c991", "c991", "c991"});
  profile.cats = {{"orange", 2}};
  run().run_lose();
  EXPECT_EQ(trace, (Keys{"condition_unlock_event 14"}));
  EXPECT_EQ(profile.cats, (CatUnlocks{{"orange", 2}}));
}

}  // namespace
