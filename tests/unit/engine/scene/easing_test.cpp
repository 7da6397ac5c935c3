/*
 * Pins the numeric shape of ease() for the listed curves and directions: end points, midpoints,
 * the mirror rule between IN and OUT, known values, and how far some curves leave the range from 0
 * to 1. The two constant tables drive the sweeping tests, so a new enumerator is covered by them
 * only once it is added there.
 */
#include "engine/scene/easing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using engine::Ease;
using engine::ease;
using engine::Trans;

constexpr Trans ALL_TRANS[] = {Trans::LINEAR, Trans::SINE,    Trans::QUAD,   Trans::CUBIC,
                               Trans::QUART,  Trans::QUINT,   Trans::EXPO,   Trans::CIRC,
                               Trans::BACK,   Trans::ELASTIC, Trans::BOUNCE, Trans::SPRING};
constexpr Ease ALL_EASES[] = {Ease::IN, Ease::OUT, Ease::IN_OUT, Ease::OUT_IN};

// Trace label built from the enumerators' numbers, curve first, so that a failure inside the
// nested loops can be tied to its pair.
std::string name(Trans trans, Ease e) {
  return std::to_string(static_cast<int>(trans)) + "/" + std::to_string(static_cast<int>(e));
}

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndHalvesSymmetricForms) {
  for (Trans trans : ALL_TRANS) {
    for (Ease e : ALL_EASES) {
      SCOPED_TRACE(name(trans, e));
      EXPECT_NEAR(ease(trans, e, 0.0), 0.0, 1e-12);
      EXPECT_NEAR(ease(trans, e, 1.0), 1.0, 1e-12);
      if (e == Ease::IN_OUT || e == Ease::OUT_IN) {
        // Both combined forms squeeze one whole curve into each half, so the halves meet at 0.5
        // whatever the curve.
        EXPECT_NEAR(ease(trans, e, 0.5), 0.5, 1e-12);
      }
      // Progress outside [0, 1] is clamped.
      EXPECT_EQ(ease(trans, e, -0.5), ease(trans, e, 0.0));
      // Compared exactly, not within a tolerance: a clamped input must give the very same result
      // as the end point.
      EXPECT_EQ(ease(trans, e, 1.5), ease(trans, e, 1.0));
    }
  }
}

TEST(Easing, OutMirrorsIn) {
  for (Trans trans : ALL_TRANS) {
    SCOPED_TRACE(name(trans, Ease::OUT));
    // For QUAD at 0.3, OUT must give 1 - 0.7 * 0.7 = 0.51.
    for (double t : {0.1, 0.3, 0.7, 0.9})
      EXPECT_NEAR(ease(trans, Ease::OUT, t), 1.0 - ease(trans, Ease::IN, 1.0 - t), 1e-12);
  }
}

TEST(Easing, MidValuesOfTheTextbookCurves) {
  struct Case {
    Trans trans;
    Ease ease;
    double t;
    double expected;
  };
  // The combined forms follow from the simple ones at doubled progress. QUAD IN_OUT at 0.25 is
  // half of IN at 0.5, so 0.125; OUT_IN at 0.25 is half of OUT at 0.5, so 0.375; at 0.75 it is 0.5
  // plus half of IN at 0.5, so 0.625.
  const Case cases[] = {
      {Trans::LINEAR, Ease::IN, 0.25, 0.25},
      {Trans::LINEAR, Ease::OUT_IN, 0.3, 0.3},
      {Trans::SINE, Ease::IN, 0.5, 1.0 - std::cos(M_PI / 4.0)},
      {Trans::SINE, Ease::OUT, 0.5, std::sin(M_PI / 4.0)},
      {Trans::SINE, Ease::IN_OUT, 0.25, (1.0 - std::cos(M_PI / 4.0)) / 2.0},
      {Trans::QUAD, Ease::IN, 0.5, 0.25},
      {Trans::QUAD, Ease::OUT, 0.5, 0.75},
      {Trans::QUAD, Ease::IN_OUT, 0.25, 0.125},
      {Trans::QUAD, Ease::IN_OUT, 0.75, 0.875},
      {Trans::QUAD, Ease::OUT_IN, 0.25, 0.375},
      {Trans::QUAD, Ease::OUT_IN, 0.75, 0.625},
      {Trans::CUBIC, Ease::IN, 0.5, 0.125},
      {Trans::CUBIC, Ease::OUT, 0.5, 0.875},
      {Trans::QUART, Ease::IN, 0.5, 0.0625},
      {Trans::QUINT, Ease::IN, 0.5, 0.03125},
      {Trans::EXPO, Ease::IN, 0.5, 0.03125},
      {Trans::CIRC, Ease::IN, 0.5, 1.0 - std::sqrt(0.75)},
      {Trans::BACK, Ease::IN, 0.5, 2.70158 * 0.125 - 1.70158 * 0.25},
      {Trans::BOUNCE, Ease::OUT, 0.5, 0.765625},
      {Trans::BOUNCE, Ease::OUT, 1.0 / 2.75, 1.0},  // the first landing
      {Trans::ELASTIC, Ease::IN, 0.5, -std::pow(2.0, -5.0) * std::sin(-5.75 * 2.0 * M_PI / 3.0)},
      {Trans::SPRING, Ease::OUT, 2.0 / 9.0, 1.0 + std::exp(-4.0 / 3.0)},  // the first swing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(name(c.trans, c.ease) + " at " + std::to_string(c.t));
    EXPECT_NEAR(ease(c.trans, c.ease, c.t), c.expected, 1e-9);
  }
}

TEST(Easing, OvershootingCurvesLeaveTheRangeAndBounceStaysInIt) {
  auto extremes = [](Trans trans, Ease e) {
    // Both extremes start at 0, so a curve that never dips below zero reports a low of exactly 0.
    double low = 0.0, high = 0.0;
    for (int i = 0; i <= 1000; ++i) {
      const double v = ease(trans, e, i / 1000.0);
      low = std::min(low, v);
      high = std::max(high, v);
    }
    return std::pair{low, high};
  };
  EXPECT_NEAR(extremes(Trans::BACK, Ease::OUT).second, 1.1, 0.01);  // the usual 10%
  EXPECT_LT(extremes(Trans::BACK, Ease::IN).first, -0.09);
  EXPECT_GT(extremes(Trans::ELASTIC, Ease::OUT).second, 1.3);
  EXPECT_GT(extremes(Trans::SPRING, Ease::OUT).second, 1.2);
  for (Ease e : ALL_EASES) {
    auto [low, high] = extremes(Trans::BOUNCE, e);
    EXPECT_GE(low, -1e-12);
    EXPECT_LE(high, 1.0 + 1e-12);
  }
}

}  // namespace
