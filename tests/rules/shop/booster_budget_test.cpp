// Spending a booster pack's budget on its rarity, paint, types, size and price.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "rules/shop/booster_fixture.h"

namespace {

// Gives packs on fixed seeds a budget to spend and checks what they become. budget_setup returns
// the part it did not spend and the pack's own budget holds the part it did. Some tests check
// limits that hold for each seed, others the exact set of outcomes or how often a choice falls.
// The seeds are fixed, so a failing case repeats with the same numbers. At 4000 seeds the standard
// deviation of a measured rate is at most about 0.008, well inside the 0.03 tolerance.
constexpr int kSeeds = 4000;

class BoosterBudgetTest : public BoosterTest {};

TEST_F(BoosterBudgetTest, EveryPackStaysWithinItsLimitsAndSpendsWhatItReports) {
  for (Money b = 0; b <= 30; ++b) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
      SCOPED_TRACE("budget " + std::to_string(b) + " seed " + std::to_string(seed));
      BoosterData pack = pack_seeded(seed);
      const Money left = pack.budget_setup(b);
      EXPECT_GE(left, 0);
      // Nothing is lost or made up: with b = 2, a pack that spends 1 has to return 1.
      EXPECT_EQ(pack.budget + left, b);
      EXPECT_TRUE(pack.painted == 0 || pack.painted == 1);
      EXPECT_TRUE(pack.type_keys.empty() || pack.type_keys.size() == 2u);
      // The count moves by at most one card from the rarity's base, 4 for COMMON and 3 for
      // UNCOMMON.
      if (pack.rarity == Rarity::COMMON) {
        EXPECT_GE(pack.count, 3);
        EXPECT_LE(pack.count, 5);
      } else {
        ASSERT_EQ(pack.rarity, Rarity::UNCOMMON);
        EXPECT_GE(pack.count, 2);
        EXPECT_LE(pack.count, 4);
      }
      EXPECT_GE(pack.price, 10);
      EXPECT_FALSE(pack.purchased || pack.cards_taken);
    }
  }
}

TEST_F(BoosterBudgetTest, SmallBudgetsGiveTheListedPacks) {
  struct Outcome {
    int count;
    std::size_t types;
    Money budget;
    Money left;
    // std::set needs an order. It compares all four fields, so two packs that differ in just one
    // of them stay separate outcomes.
    bool operator<(const Outcome& other) const {
      return std::tie(count, types, budget, left) <
             std::tie(other.count, other.types, other.budget, other.left);
    }
  };
  struct Case {
    Money b;
    std::set<Outcome> outcomes;  // of COMMON packs without paint
  };
  // The fields are count, types, budget spent and budget left. The sums agree with a pair of types
  // at 2 and a card at 1: with b = 1, three typed cards come to 2 - 1 = 1 and five untyped ones to
  // 1.
  const Case cases[] = {
      {0, {{4, 0, 0, 0}}},
      {1, {{3, 2, 1, 0}, {5, 0, 1, 0}}},
      {2, {{4, 2, 2, 0}, {5, 0, 1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("budget " + std::to_string(c.b));
    std::set<Outcome> seen;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
      BoosterData pack = pack_seeded(seed);
      const Money left = pack.budget_setup(c.b);
      EXPECT_EQ(pack.rarity, Rarity::COMMON);
      EXPECT_EQ(pack.painted, 0);
      EXPECT_GE(pack.price, 10);
      EXPECT_LE(pack.price, 20 + 15 + 2 * 7);
      seen.insert({pack.count, pack.type_keys.size(), pack.budget, left});
    }
    // Equal sizes plus each seen outcome being listed make the two sets equal, so every listed
    // outcome must also turn up within the 200 seeds.
    EXPECT_EQ(seen.size(), c.outcomes.size());
    for (const Outcome& outcome : seen) EXPECT_TRUE(c.outcomes.count(outcome));
  }
}

TEST_F(BoosterBudgetTest, BudgetThreeMakesAnUncommonPackOfThreeOrGoesOnToPaint) {
  bool uncommon_seen = false;
  bool painted_seen = false;
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    BoosterData pack = pack_seeded(seed);
    pack.budget_setup(3);
    // An UNCOMMON pack has used up the whole 3, so it keeps its base count and gets neither paint
    // nor types. By the chances in the next test about 0.3 * 0.03 = 0.9% of packs stay COMMON
    // without paint and enter neither branch.
    if (pack.rarity == Rarity::UNCOMMON) {
      uncommon_seen = true;
      EXPECT_EQ(pack.count, 3);
      EXPECT_EQ(pack.painted, 0);
      EXPECT_TRUE(pack.type_keys.empty());
      EXPECT_GE(pack.price, 45);
      EXPECT_LE(pack.price, 65);
      EXPECT_EQ(pack.budget, 3);
    } else if (pack.painted == 1) {
      painted_seen = true;
      // The paint leaves b = 0: nothing more is bought.
      EXPECT_EQ(pack.count, 4);
      EXPECT_TRUE(pack.type_keys.empty());
      EXPECT_GE(pack.price, 30);
      EXPECT_LE(pack.price, 50);
    }
  }
  // Without these flags the test would also pass if one of the branches was not reached at all.
  EXPECT_TRUE(uncommon_seen);
  EXPECT_TRUE(painted_seen);
}

// The chances fall with the budget: UNCOMMON 70% at 3 to 30% from 11; paint (for a pack that
// stayed COMMON, so the budget is unchanged) 97% at 3 to 70% from 12.
TEST_F(BoosterBudgetTest, RarityAndPaintChancesFollowTheBudget) {
  struct Case {
    Money b;
    double uncommon;
    double paint_when_common;
  };
  // UNCOMMON falls by 0.05 for each unit of budget, 0.70 - 4 * 0.05 = 0.50 at 7, and paint by
  // 0.03, 0.97 - 4 * 0.03 = 0.85 at 7. Budget 20 lies beyond the point where both stop falling.
  const Case cases[] = {{3, 0.70, 0.97}, {7, 0.50, 0.85}, {11, 0.30, 0.73}, {20, 0.30, 0.70}};
  for (const Case& c : cases) {
    SCOPED_TRACE("budget " + std::to_string(c.b));
    int uncommon = 0;
    int common = 0;
    int common_painted = 0;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
      BoosterData pack = pack_seeded(seed * 7919);
      pack.budget_setup(c.b);
      if (pack.rarity == Rarity::UNCOMMON) {
        ++uncommon;
      } else {
        ++common;
        common_painted += pack.painted;
      }
    }
    EXPECT_NEAR(static_cast<double>(uncommon) / kSeeds, c.uncommon, 0.03);
    // Divided by the COMMON packs and not by kSeeds, because the paint chance is that of a pack
    // that stayed COMMON.
    EXPECT_NEAR(static_cast<double>(common_painted) / common, c.paint_when_common, 0.03);
  }
}

TEST_F(BoosterBudgetTest, TypesComeFromTheProfilesCurrentUnlocks) {
  profile.types = {"t_sky", "t_tool", "t_hero"};
  std::set<std::string> seen;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    BoosterData pack = pack_seeded(seed);
    pack.budget_setup(1);
    // Budget 1 can also buy a fifth card in place of types; such a pack has no keys to check.
    if (pack.type_keys.empty()) continue;
    ASSERT_EQ(pack.type_keys.size(), 2u);
    EXPECT_NE(pack.type_keys[0], pack.type_keys[1]);
    seen.insert(pack.type_keys.begin(), pack.type_keys.end());
  }
  EXPECT_EQ(seen, (std::set<std::string>{"t_sky", "t_tool", "t_hero"}));

  // With a single type unlocked, a typed pack has that one type.
  profile.types = {"t_sky"};
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    BoosterData pack = pack_seeded(seed);
    pack.budget_setup(1);
    // The list then holds one key, not the same key twice.
    EXPECT_TRUE(pack.type_keys.empty() || pack.type_keys == std::vector<std::string>{"t_sky"});
  }
}

TEST_F(BoosterBudgetTest, SameGeneratorGivesTheSamePack) {
  BoosterData first = pack_seeded(42);
  BoosterData second = pack_seeded(42);
  first.budget_setup(9);
  second.budget_setup(9);
  // The saved form includes the generator's seed and state, so this also shows that both setups
  // drew equally many numbers.
  EXPECT_EQ(BoosterData::to_dict(first), BoosterData::to_dict(second));
}

}  // namespace
