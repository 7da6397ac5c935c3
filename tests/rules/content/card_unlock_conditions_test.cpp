// Card unlock conditions and progress texts: the shared tests over the profile's totals,
// discovery and the run's deck, and the cards that ask them at their events.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/defs/cards/unlock_conditions.h"
#include "support/content_fixture.h"

namespace {

using CardUnlockConditionsTest = ContentTest;
namespace uc = unlock_conditions;

CardDataPtr card_of_types(std::vector<std::string> types) {
  auto card = std::make_shared<CardData>();
  card->types = std::move(types);
  return card;
}

TEST_F(CardUnlockConditionsTest, TotalsReachTheirGoalAndShowPlainOrGrouped) {
  profile.totals["money_earned"] = 999999;
  EXPECT_FALSE(uc::stat_reached(uc::MONEY_EARNED, 1000000));
  profile.totals["money_earned"] = 1000000;
  EXPECT_TRUE(uc::stat_reached(uc::MONEY_EARNED, 1000000));
  EXPECT_EQ(uc::stat_full(uc::MONEY_EARNED), "1,000,000");
  EXPECT_EQ(uc::stat_plain(uc::MONEY_EARNED), "1000000");
  // An absent total is 0.
  EXPECT_EQ(uc::stat_plain(uc::IGNITE_COUNT), "0");
  EXPECT_TRUE(uc::stat_reached(uc::IGNITE_COUNT, 0));
}

TEST_F(CardUnlockConditionsTest, ATypeIsDiscoveredOnceEveryRegisteredCardOfItIs) {
  card_def_add("c991", 1, Rarity::COMMON, {"t_animal"});
  card_def_add("c992", 1, Rarity::COMMON, {"t_fruit"});
  for (const auto& entry : game_data().card_defs) {
    const auto& types = entry.prototype->types;
    if (std::find(types.begin(), types.end(), "t_animal") != types.end()) {
      profile.discovery.insert(entry.key);
    }
  }
  EXPECT_TRUE(uc::type_all_discovered("t_animal"));
  profile.discovery.erase("c991");
  EXPECT_FALSE(uc::type_all_discovered("t_animal"));
  // Cards of other types do not matter.
  EXPECT_FALSE(profile.discovery.contains("c992"));
}

TEST_F(CardUnlockConditionsTest, TheDeckIsCountedInSetsOfTheRunsSetSize) {
  for (int i = 0; i < 3; ++i) run.deck.push_back(card_of_types({"t_hero", "t_monster"}));
  run.deck.push_back(card_of_types({"t_hero"}));
  EXPECT_TRUE(uc::deck_holds_sets(2));
  EXPECT_FALSE(uc::deck_holds_sets(3));
  EXPECT_TRUE(uc::deck_holds_type_sets("t_hero", 2));
  EXPECT_FALSE(uc::deck_holds_type_sets("t_monster", 2));  // three of four
  run.set_size = 3;
  EXPECT_FALSE(uc::deck_holds_type_sets("t_hero", 2));
}

}  // namespace
