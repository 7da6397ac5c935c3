// The shop's price rules, repeat rules and purchase checks, as tables.
#include <gtest/gtest.h>

#include "rules/content/cat_data.h"
#include "rules/shop/offer_rules.h"

namespace {

// The price is 5 * (n + 1) up to n = 9 and climbs by 10 a step after that, so 9 gives 50, 10 gives
// 60 and 11 gives 70. Difficulty doubles it once, not per level: n 10 costs 120 at difficulty 1
// and still 120 at 6. A negative count is priced as 0.
TEST(ShopPrices, TurnIncreaseAndRemovalGrowWithTheRunsCountAndDoubleFromDifficulty1) {
  struct Case {
    int n;
    int difficulty;
    Money price;
  };
  const Case cases[] = {
      {0, 0, 5},   {9, 0, 50},   {10, 0, 60},  {11, 0, 70},  {0, 1, 10},
      {9, 1, 100}, {10, 1, 120}, {11, 1, 140}, {10, 6, 120}, {-3, 0, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(service_price_rule(c.n, c.difficulty), c.price)
        << "n " << c.n << ", difficulty " << c.difficulty;
  }
}

// Rerolls cost 5 * (r + 1), doubled from difficulty 1: r 3 at difficulty 2 gives 20 * 2 = 40.
// There is no steeper step after ten as in service_price_rule, so r 12 is 65.
TEST(ShopPrices, RerollGrowsWithTheVisitsRerolls) {
  struct Case {
    int r;
    int difficulty;
    Money price;
  };
  const Case cases[] = {{0, 0, 5}, {1, 0, 10}, {4, 0, 25}, {0, 1, 10}, {3, 2, 40}, {12, 0, 65}};
  for (const Case& c : cases) {
    EXPECT_EQ(reroll_price_rule(c.r, c.difficulty), c.price)
        << "r " << c.r << ", difficulty " << c.difficulty;
  }
}

TEST(ShopPrices, EachRepeatRuleRefusesWhenItShould) {
  using R = RepeatedPurchase;
  struct Case {
    int rule;
    // For a plain number such as 3 this is what the cap is measured against: 2 bought passes, 3
    // bought is refused.
    int count;
    // Refuses only under INFINITE_WITH_REROLL here; INFINITE and the numeric cap of 3 ignore it.
    bool since_reroll;
    Money price;
    ServiceRefusal refusal;
  };
  const Case cases[] = {
      {R::INFINITE, 40, true, 5, ServiceRefusal::NONE},
      {R::INFINITE_WITH_REROLL, 3, false, 5, ServiceRefusal::NONE},
      {R::INFINITE_WITH_REROLL, 1, true, 5, ServiceRefusal::UNTIL_REROLL},
      {R::NONE, 0, false, 5, ServiceRefusal::CAP},
      {R::ONCE, 0, false, 5, ServiceRefusal::NONE},
      {R::ONCE, 1, false, 5, ServiceRefusal::CAP},
      {3, 2, true, 5, ServiceRefusal::NONE},
      {3, 3, false, 5, ServiceRefusal::CAP},
      {R::INFINITE, 0, false, 11, ServiceRefusal::TOO_DEAR},
      {R::INFINITE, 0, false, 10, ServiceRefusal::NONE},  // exactly the snacks
      {R::INFINITE, 0, false, 0, ServiceRefusal::NONE},
  };
  for (const Case& c : cases) {
    // The last argument is the snacks held, fixed at 10, so a price of 11 is TOO_DEAR.
    EXPECT_EQ(service_refusal(c.rule, c.count, c.since_reroll, c.price, 10), c.refusal)
        << "rule " << c.rule << ", count " << c.count << ", price " << c.price;
  }
}

TEST(ShopPrices, FreePurchasesShowZeroAndAPriceEqualToTheSnacksCanBeBought) {
  struct Case {
    bool purchased;
    bool free;
    Money price;
    Money snacks;
    Money shown;
    bool disabled;
  };
  // Free overrides the price but not the purchase: 300 with no snacks shows 0 and stays enabled,
  // while a bought offer is disabled even when free with 99 snacks.
  const Case cases[] = {
      {false, false, 30, 30, 30, false}, {false, false, 31, 30, 31, true},
      {false, true, 300, 0, 0, false},   {true, true, 30, 99, 0, true},
      {false, false, 0, 0, 0, false},    {true, false, 10, 99, 10, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(offer_price_shown(c.price, c.free), c.shown);
    EXPECT_EQ(offer_disabled(c.purchased, c.free, c.price, c.snacks), c.disabled)
        << "price " << c.price << ", snacks " << c.snacks << ", free " << c.free;
  }
}

TEST(ShopPrices, PaintRarityByLevelFollowsTheCatsTables) {
  const CatData cat;
  struct Case {
    int level;
    int roll;
    Rarity wanted;
  };
  // A higher roll is rarer, and the thresholds fall as the level rises: RARE needs 100 at level 3,
  // but 86 is enough at level 10.
  const Case cases[] = {
      // Level 1: RARE never, UNCOMMON only on 100.
      {1, 99, Rarity::COMMON},
      {1, 100, Rarity::UNCOMMON},
      {0, 100, Rarity::COMMON},
      {3, 99, Rarity::UNCOMMON},
      {3, 100, Rarity::RARE},
      {3, 95, Rarity::COMMON},
      {10, 86, Rarity::RARE},
      {10, 61, Rarity::UNCOMMON},
      {10, 60, Rarity::COMMON},
      // Past the tables and below them, the ends count.
      {40, 81, Rarity::RARE},
      {40, 56, Rarity::UNCOMMON},
      {-5, 100, Rarity::COMMON},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(paint_rarity_wanted(cat, c.level, c.roll), c.wanted)
        << "level " << c.level << ", roll " << c.roll;
  }
}

}  // namespace
