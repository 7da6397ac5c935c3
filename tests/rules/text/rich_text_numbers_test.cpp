/*
 * Checks how numbers are turned into text: full digits with separators, the short K, M and B
 * forms, amounts with an icon in front, and whole percentages. Tables hold the chosen edge cases,
 * and a sweep over many fractions then tests the rules of the percentage in general.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "rules/text/rich_text.h"

namespace {

// The minimum of int64 has no positive counterpart in that type, so a formatter that simply
// negates its input would overflow on the last row.
TEST(RichTextNumbers, FullFormatGroupsThousands) {
  struct FullCase {
    std::int64_t value;
    const char* expected;
  };
  const FullCase cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1,000"},
      {-1000, "-1,000"},
      {12345, "12,345"},
      {1234567, "1,234,567"},
      {-100000, "-100,000"},
      {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
  };
  for (const FullCase& c : cases) EXPECT_EQ(RichText::number_format_full(c.value), c.expected);
}

// The signed value is compared with `starting_at`: -5000 lies below 1000 and keeps its digits, but
// lies above -10000 and becomes "-5.0K". The unit is picked before rounding, so 999999 gives
// "1000.0K" and not "1.0M".
TEST(RichTextNumbers, ShortFormatGoesByTheValue) {
  struct ShortCase {
    std::int64_t value;
    std::int64_t starting_at;
    const char* expected;
  };
  const ShortCase cases[] = {
      {999, 1000, "999"},
      {1000, 1000, "1.0K"},
      {12345, 1000, "12.3K"},
      {999999, 1000, "1000.0K"},
      {1000000, 1000, "1.0M"},
      {2000000, 1000, "2.0M"},
      {1260000, 1000, "1.3M"},
      {3456789012, 1000, "3.5B"},
      {-5000, 1000, "-5,000"},
      {5000, 10000, "5,000"},
      {10000, 10000, "10.0K"},
      // Thresholds under 1,000 reach the plain digits.
      {750, 500, "750"},
      {1500, 0, "1.5K"},
      {-5000, -10000, "-5.0K"},
  };
  for (const ShortCase& c : cases) {
    EXPECT_EQ(RichText::number_format(c.value, c.starting_at), c.expected)
        << c.value << " from " << c.starting_at;
  }
}

TEST(RichTextNumbers, MoneyAndSnacksPutTheirIconFirst) {
  EXPECT_EQ(RichText::get_money_str(12), std::string(RichText::coin_icon) + "12");
  EXPECT_EQ(RichText::get_money_str(5000), std::string(RichText::coin_icon) + "5.0K");
  EXPECT_EQ(RichText::get_money_str(5000, 10000), std::string(RichText::coin_icon) + "5,000");
  EXPECT_EQ(RichText::get_snacks_str(-3), std::string(RichText::snack_icon) + "-3");
  EXPECT_EQ(RichText::get_snacks_str(2000000), std::string(RichText::snack_icon) + "2.0M");
}

TEST(RichTextPercentage, RoundsTowardTheMiddle) {
  struct PercentCase {
    int numerator;
    int denominator;
    int expected;
  };
  const PercentCase cases[] = {
      {0, 50, 0},
      {50, 50, 100},
      {1, 200, 1},
      {199, 200, 99},
      {1, 2, 50},
      {1, 3, 34},
      {2, 3, 66},
      {1, 1000, 1},
      {999, 1000, 99},
      // Whole percents that a floating-point quotient lands a hair away from.
      {7, 100, 7},
      {14, 100, 14},
      {28, 100, 28},
      {57, 100, 57},
      {58, 100, 58},
      {29, 100, 29},
      {70, 100, 70},
      {7, 50, 14},
      {57, 300, 19},
      // No entries to count.
      {0, 0, 0},
      {3, 0, 0},
  };
  for (const PercentCase& c : cases) {
    EXPECT_EQ(RichText::get_percentage(c.numerator, c.denominator), c.expected)
        << c.numerator << " / " << c.denominator;
  }
}

// Covers 45,450 pairs, so ASSERT is used to stop at the first failure.
TEST(RichTextPercentage, StaysWithinOneOfTheTrueShareAndOffBothEnds) {
  for (int denominator = 1; denominator <= 300; ++denominator) {
    for (int numerator = 0; numerator <= denominator; ++numerator) {
      const int percent = RichText::get_percentage(numerator, denominator);
      const double exact = 100.0 * numerator / denominator;
      ASSERT_LT(std::abs(percent - exact), 1.0) << numerator << " / " << denominator;
      if (numerator > 0) {
        ASSERT_GE(percent, 1) << numerator << " / " << denominator;
      }
      if (numerator < denominator) {
        ASSERT_LE(percent, 99) << numerator << " / " << denominator;
      }
      // The integer remainder finds the whole percents without floating-point error; these must
      // come out exactly.
      if (numerator * 100 % denominator == 0) {
        ASSERT_EQ(percent, numerator * 100 / denominator) << numerator << " / " << denominator;
      }
    }
  }
}

}  // namespace
