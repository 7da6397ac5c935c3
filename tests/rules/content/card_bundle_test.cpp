// Card pools of offered hats: what may be drawn, and how the weights follow the run's level.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/random.h"
#include "rules/content/card_bundle.h"
#include "support/content_fixture.h"

namespace {

// The registry is replaced by a few known cards, so the share of each key can be worked out by
// hand. The generator starts from a fixed seed, which makes the frequency checks give the same
// result on every run.
class CardBundleTest : public ContentTest {
 protected:
  CardBundleTest() {
    game_data().card_defs.clear();
    card_def_add("c001", 1, Rarity::COMMON, {"t_fruit"});
    card_def_add("c002", 1, Rarity::UNCOMMON, {"t_fruit"});
    card_def_add("c003", 1, Rarity::RARE, {"t_fruit", "t_food"});
    card_def_add("c004", 1, Rarity::EXOTIC, {"t_fruit"});
    card_def_add("c005", 1, Rarity::COMMON, {"t_fruit"}, Spawn::DISABLED);
    card_def_add("c006", 1, Rarity::COMMON, {"t_tool"});
    card_def_add("c007", 1, Rarity::UNCOMMON, {"t_sky"});
    card_def_add("c008", 1, Rarity::UNCOMMON, {"t_sky"});
    rng.set_seed(1234);
  }

  // How often each key came out of `draws` draws.
  std::map<std::string, int> tally(const CardBundle& bundle, int draws = 3000) {
    // A key is entered at its first draw, so the size of the map tells how many different keys
    // came out.
    std::map<std::string, int> counts;
    for (int i = 0; i < draws; ++i) ++counts[bundle.card_random(rng)];
    return counts;
  }

  engine::RandomNumberGenerator rng;
};

TEST_F(CardBundleTest, EarlyLevelsDrawOnlyCommonCardsOfTheType) {
  run.run_level = 1;
  // The whole map is compared, so a single draw of a rarer or disabled fruit fails the test.
  EXPECT_EQ(tally(CardBundle::from_type("t_fruit")), (std::map<std::string, int>{{"c001", 3000}}));
}

TEST_F(CardBundleTest, LaterLevelsLetRarerCardsInByWeight) {
  run.run_level = 5;
  auto counts = tally(CardBundle::from_type("t_fruit"), 9000);
  // Weights 6, 2, 1: exotic and disabled cards never come.
  EXPECT_EQ(counts.size(), 3u);
  // Of 9000 draws about 6000, 2000 and 1000 are expected, each within 270.
  EXPECT_NEAR(counts["c001"] / 9000.0, 6.0 / 9.0, 0.03);
  EXPECT_NEAR(counts["c002"] / 9000.0, 2.0 / 9.0, 0.03);
  EXPECT_NEAR(counts["c003"] / 9000.0, 1.0 / 9.0, 0.03);
  run.run_level = 3;
  // The second argument shuts c001 out, which leaves c006 as the common card. The rare c003 has no
  // weight yet at this level.
  counts = tally(CardBundle::from_types({"t_fruit", "t_tool"}, {"c001"}));
  EXPECT_EQ(counts.size(), 2u);  // c006 and c002 at 3 : 1
  EXPECT_NEAR(counts["c006"] / 3000.0, 0.75, 0.03);
}

TEST_F(CardBundleTest, NamedCardsOfWeightZeroStillComeOut) {
  run.run_level = 2;
  // Both cards are uncommon and weigh nothing at level 2. When no card in the pool has weight, the
  // draw is even, about 1000 each.
  const auto counts = tally(CardBundle::from_keys({"c007", "c008"}), 2000);
  EXPECT_EQ(counts.size(), 2u);
  EXPECT_NEAR(counts.at("c007") / 2000.0, 0.5, 0.05);
  EXPECT_EQ(CardBundle::from_key("c004").card_random(rng), "c004");
}

TEST_F(CardBundleTest, LockedOrDisabledCardsAreNeverDrawn) {
  run.all_unlocked = false;
  run.unlocked = {"c001", "c005", "c007"};
  // Each key fails for its own reason: c005 is unlocked but disabled, c008 can spawn but is
  // locked, and c999 has no definition.
  EXPECT_EQ(CardBundle::from_keys({"c005", "c008", "c999"}).card_random(rng), "");
  EXPECT_EQ(CardBundle::from_keys({"c005", "c007"}).card_random(rng), "c007");
  EXPECT_EQ(CardBundle::from_type("t_tool").card_random(rng), "");
  // c001 is the one fruit both unlocked and enabled, so excluding it leaves nothing to draw.
  EXPECT_EQ(CardBundle::from_type("t_fruit", {"c001"}).card_random(rng), "");
  EXPECT_EQ(CardBundle().card_random(rng), "");
}

}  // namespace
