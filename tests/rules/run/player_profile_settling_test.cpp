// The run against the player's real profile: what a new run, cards joining, a win and a loss
// leave in it.
#include <gtest/gtest.h>

#include "rules/content/card_data.h"
#include "rules/profile/player_profile.h"
#include "rules/run/run_fixture.h"

namespace {

using Keys = std::vector<std::string>;

class PlayerProfileSettlingTest : public RunTest {
 protected:
  PlayerProfileSettlingTest() { run().profile_set(nullptr); }
  PlayerProfile& player() { return player_profile(); }
};

TEST_F(PlayerProfileSettlingTest, GrumpyRunUnlocksHeroesAndMonstersOnceAndCountsItsRuns) {
  run().game_new("grumpy");
  EXPECT_EQ(player().notifications, (Keys{"t_hero", "t_monster"}));
  EXPECT_TRUE(player().type_unlocked("t_hero"));
  EXPECT_TRUE(player().type_unlocked("t_monster"));
  EXPECT_EQ(run().type_unlocks, player().type_unlock_keys());
  run().game_new("grumpy");
  run().game_new("orange");
  EXPECT_EQ(player().notifications, (Keys{"t_hero", "t_monster"}));
  EXPECT_EQ(player().stat_get_int("runs"), 3);
  EXPECT_EQ(player().stat_get_int("runs", "grumpy"), 2);
  EXPECT_EQ(player().stat_get_int("runs", "orange"), 1);
}

TEST_F(PlayerProfileSettlingTest, CardsAndHatsThatJoinAreDiscovered) {
  run().game_new("tabby");
  for (const char* key : {"c990", "c991", "h991"}) EXPECT_TRUE(player().discovered(key)) << key;
  EXPECT_FALSE(player().discovered("c992"));
  run().card_add(CardData::from_key("c992"));
  EXPECT_TRUE(player().discovered("c992"));
}

TEST_F(PlayerProfileSettlingTest, WinRaisesTheCatsAndCountsEachHeldKeyOnce) {
  player().cat_unlocks["orange"] = 1;
  player().cat_unlocks["grumpy"] = 0;
  run().game_new("tabby", 1);
  run().run_win();
  EXPECT_EQ(player().cat_unlocks.value_or("tabby", -1), 2);
  EXPECT_EQ(player().cat_unlocks.value_or("orange", -1), 2);
  EXPECT_EQ(player().cat_unlocks.value_or("grumpy", -1), 0);
  EXPECT_EQ(player().stat_get_int("wins", "tabby"), 1);
  // The deck holds three c990: counted once.
  EXPECT_EQ(player().discovery.value_or("c990", -1), 1);
  EXPECT_EQ(player().discovery.value_or("h991", -1), 1);
  EXPECT_EQ(player().discovery.value_or("c992", -1), -1);
  EXPECT_TRUE(run().loaded);
}

// What a win settles reaches the profile file by the end of the frame, the raised cat
// difficulties among it, and a lost run leaves nothing to continue after a quit.
TEST_F(PlayerProfileSettlingTest, SettledWinAndLossLastPastAQuit) {
  player().cat_unlocks["wizard"] = 1;
  run().game_new("tabby", 2);
  for (int i = 0; i < 4; ++i) run().card_add(CardData::from_key("c991"));
  run().save();
  run().run_win();
  frame();
  relaunch();
  run().profile_set(nullptr);

  EXPECT_EQ(player().cat_unlocks.value_or("tabby", -1), 3);
  EXPECT_EQ(player().cat_unlocks.value_or("wizard", -1), 3);
  EXPECT_EQ(player().cat_unlocks.value_or("orange", -1), 0);
  EXPECT_EQ(player().stat_get_int("wins", "tabby"), 1);
  EXPECT_EQ(player().stat_get_int("runs"), 1);
  EXPECT_TRUE(player().type_unlocked("t_charm"));
  EXPECT_EQ(player().discovery.value_or("c991", -1), 1);

  // The won run goes on; a later loss deletes it for good.
  ASSERT_TRUE(run().game_load());
  run().queue_save();
  run().run_lose();
  frame();
  relaunch();
  EXPECT_FALSE(run().run_file_exists());
  EXPECT_FALSE(run().game_load());
  EXPECT_EQ(player().stat_get_int("wins"), 1);
}

TEST_F(PlayerProfileSettlingTest, LossDeletesTheRunAndLeavesTheUnlocksAlone) {
  run().game_new("orange");
  run().save();
  const auto cats_before = player().cat_unlocks;
  run().run_lose();
  EXPECT_FALSE(run().run_file_exists());
  EXPECT_EQ(player().cat_unlocks, cats_before);
  EXPECT_EQ(player().stat_get_int("wins"), 0);
}

}  // namespace
