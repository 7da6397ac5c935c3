/*
 * Checks that one call rescales a set of global animation durations. A table pairs the address of
 * each scaled duration with its base value, and the tests walk it to compare the present value
 * with base times unit. The durations are shared by the whole process, so the fixture puts them
 * back after each test.
 */
#include "rules/core/timings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Named {
  const char* name;
  double* value;
  double base;
};

// Every duration of the table, scaled ones first.
const std::vector<Named>& scaled_timings() {
  // Holds addresses rather than values, so each read sees the duration as it is now.
  static const std::vector<Named> all = {
      {"board_deal_pre", &Timings::board_deal_pre, 1.0},
      {"card_deal_pre", &Timings::card_deal_pre, 0.075},
      {"card_reveal_pre", &Timings::card_reveal_pre, 0.1},
      {"card_add_pre", &Timings::card_add_pre, 0.1},
      {"card_add_post", &Timings::card_add_post, 0.1},
      {"card_hide_post", &Timings::card_hide_post, 0.2},
      {"match_post", &Timings::match_post, 0.2},
      {"match_view_expand", &Timings::match_view_expand, 0.2},
      {"match_view_score", &Timings::match_view_score, 0.3},
      {"multi_bar_fill", &Timings::multi_bar_fill, 0.75},
  };
  return all;
}

class TimingsTest : public ::testing::Test {
 protected:
  // Without an argument the unit counts as 1. Skipping this would carry a test's unit into the
  // next one.
  void TearDown() override { Timings::animation_speed_update(); }
};

TEST_F(TimingsTest, BaseValuesHoldUntilTheSpeedIsSet) {
  for (const Named& timing : scaled_timings()) {
    EXPECT_DOUBLE_EQ(*timing.value, timing.base) << timing.name;
  }
  EXPECT_DOUBLE_EQ(Timings::card_reveal_briefly, 0.3);
}

TEST_F(TimingsTest, UnitScalesEveryDurationButTheBriefReveal) {
  // Covers slower, faster and a factor that binary fractions cannot hold exactly.
  for (const double unit : {2.0, 0.25, 1.3}) {
    Timings::animation_speed_update(unit);
    for (const Named& timing : scaled_timings()) {
      EXPECT_DOUBLE_EQ(*timing.value, timing.base * unit) << timing.name << " at " << unit;
    }
    EXPECT_DOUBLE_EQ(Timings::card_reveal_briefly, 0.3) << unit;
  }
  Timings::animation_speed_update(2.0);
  EXPECT_DOUBLE_EQ(Timings::board_deal_pre, 2.0);
  EXPECT_DOUBLE_EQ(Timings::card_deal_pre, 0.15);
}

TEST_F(TimingsTest, ASecondCallStartsFromTheBaseNotFromTheLastUnit) {
  Timings::animation_speed_update(2.0);
  Timings::animation_speed_update(2.0);
  // Multiplying the last result again would give 4.
  EXPECT_DOUBLE_EQ(Timings::board_deal_pre, 2.0);
  Timings::animation_speed_update(0.5);
  Timings::animation_speed_update();
  for (const Named& timing : scaled_timings()) {
    EXPECT_DOUBLE_EQ(*timing.value, timing.base) << timing.name;
  }
}

}  // namespace
