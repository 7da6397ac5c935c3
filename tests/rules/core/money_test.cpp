// Money arithmetic saturates instead of wrapping, and rounds halves away from zero.
#include <gtest/gtest.h>

#include <cmath>

#include "rules/content/money_book.h"
#include "rules/core/money.h"

namespace {

TEST(MoneyTest, SumsAndProductsStopAtTheRangesEnds) {
  EXPECT_EQ(money_add(2, 3), 5);
  EXPECT_EQ(money_add(MONEY_MAX, 1), MONEY_MAX);
  EXPECT_EQ(money_add(MONEY_MIN, -1), MONEY_MIN);
  // The negative side reaches one further than the positive side, so the two ends add up to -1 and
  // nothing saturates.
  EXPECT_EQ(money_add(MONEY_MAX, MONEY_MIN), -1);
  EXPECT_EQ(money_mul(6, 7), 42);
  EXPECT_EQ(money_mul(MONEY_MAX / 2, 3), MONEY_MAX);
  EXPECT_EQ(money_mul(MONEY_MAX / 2, -3), MONEY_MIN);
  // For the same reason the negated minimum is one too large and stops at the maximum.
  EXPECT_EQ(money_mul(MONEY_MIN, -1), MONEY_MAX);
}

TEST(MoneyTest, RealsRoundHalvesAwayFromZeroAndSaturate) {
  EXPECT_EQ(money_round(13.5), 14);
  EXPECT_EQ(money_round(-13.5), -14);
  EXPECT_EQ(money_round(16.49), 16);
  EXPECT_EQ(money_round(1e30), MONEY_MAX);
  EXPECT_EQ(money_round(-1e30), MONEY_MIN);
  EXPECT_EQ(money_round(INFINITY), MONEY_MAX);
  // NaN is neither above nor below any limit, so clamping cannot settle it; it gives 0.
  EXPECT_EQ(money_round(NAN), 0);
}

TEST(MoneyBookTest, SumSaturates) {
  MoneyBook book;
  book.add("a", MONEY_MAX);
  book.add("b", MONEY_MAX);
  EXPECT_EQ(book.sum(), MONEY_MAX);
  // The entry for "a" is already full, so adding to it must neither wrap nor drop it.
  book.add("a", MONEY_MAX);  // an entry saturates too, and is still there
  EXPECT_EQ(book.get("a"), MONEY_MAX);
}

}  // namespace
