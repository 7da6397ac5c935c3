// The geometry of the hat pile: anchors, swing, zoom and scroll limits, the petting jump and
// which hat shows its hover; and the deck of random hat keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "engine/core/random.h"
#include "views/hat_stack/hat_key_deck.h"
#include "views/hat_stack/stack_layout.h"

namespace {

using engine::Vec2;
using namespace hat_stack;

// Checks the pile's geometry with numbers that can be worked out by hand, then the deck that deals
// hat keys. place_on sets one hat on an anchor and returns the anchor for the next, and walk_from
// repeats this up the pile with the angles of swing_angle. The zoom and scroll functions share one
// ZoomInputs, so each case checks them together. Angles are in radians, with kRad turning degrees
// into them, and y points down, so higher hats have smaller y.
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRad = kPi / 180.0f;

// The tolerance is needed because kPi is a rounded float: turning by kPi / 2 leaves tiny
// remainders where the exact result is 0.
void expect_near(Vec2 got, Vec2 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

TEST(HatStackLayoutTest, AHatRestsOnItsLowerAnchorAndCarriesTheNextOnItsUpperOne) {
  // The lower anchor comes first, then the upper one, then the resting angle. Standing straight,
  // the origin lies at -290 - 40 = -330 and the next anchor at -330 - 60 = -390.
  const StackedHat hat{{0, 40}, {0, -60}, 0};
  const Placement straight = place_on({0, -290}, hat, 0);
  expect_near(straight.position, {0, -330}, "the lower anchor sits on the head");
  expect_near(straight.next_anchor, {0, -390}, "the next hat rests 100 px higher");

  // Turned a quarter clockwise, the anchors turn with it around the hat's origin.
  const Placement turned = place_on({0, 0}, hat, kPi / 2);
  // The lower anchor (0, 40) turns into (-40, 0), so the origin has to move to x = 40. The upper
  // anchor (0, -60) turns into (60, 0), which puts the next one at 40 + 60 = 100.
  expect_near(turned.position, {40, 0}, "turned position");
  expect_near(turned.next_anchor, {100, 0}, "turned anchor");
}

TEST(HatStackLayoutTest, TheBottomHatDoesNotSwingAndEachStepUpSwingsMore) {
  // A quarter period in: the phase is at its peak.
  EXPECT_NEAR(swing_phase(2.0, 8.0), 1.0f, 1e-6f);
  EXPECT_NEAR(swing_phase(1.5, 8.0, 0.5), 1.0f, 1e-6f);  // half a second ahead
  EXPECT_NEAR(swing_phase(6.0, 8.0), -1.0f, 1e-6f);
  EXPECT_FLOAT_EQ(swing_angle(0.1f, 1.25f, 0, 1.0f), 0.1f);
  EXPECT_NEAR(swing_angle(0.1f, 1.25f, 1, 1.0f), 0.1f + 1.25f * kRad, 1e-6f);
  // The swing is the step in degrees times the hat's index times the phase: 1.25 * 4 * -1 = -5
  // degrees, added to the resting angle.
  EXPECT_NEAR(swing_angle(0.0f, 1.25f, 4, -1.0f), -5.0f * kRad, 1e-6f);
}

TEST(HatStackLayoutTest, TheWalkChainsEveryHatOnTheOneBelow) {
  const std::vector<StackedHat> pile{
      {{0, 40}, {0, -60}, 0.0f}, {{0, 30}, {10, -50}, 0.1f}, {{5, 20}, {0, -40}, -0.1f}};
  const std::vector<Placement> walk = walk_from({0, -290}, pile, 1.25f, 0.5f);
  ASSERT_EQ(walk.size(), 3u);
  // Starts at the same head point as walk_from and moves on by each expected placement, so the
  // first hat that fails shows where the chain broke.
  Vec2 anchor{0, -290};
  for (std::size_t j = 0; j < pile.size(); ++j) {
    const Placement want = place_on(
        anchor, pile[j], swing_angle(pile[j].rest_angle, 1.25f, static_cast<int>(j), 0.5f));
    expect_near(walk[j].position, want.position, "position");
    EXPECT_FLOAT_EQ(walk[j].angle, want.angle);
    anchor = want.next_anchor;
  }
  EXPECT_FLOAT_EQ(walk[0].angle, 0.0f);  // the first hat stands straight on the head
  EXPECT_TRUE(walk_from({0, 0}, {}, 1.25f, 1.0f).empty());
}

TEST(HatStackLayoutTest, ZoomFitsThePileDownToItsLimitAndThenThePileScrolls) {
  struct Case {
    const char* what;
    ZoomInputs in;
    float zoom;
    bool scrolls;
    float scroll_max;
  };
  const Case cases[] = {
      {"a short pile at full size", {true, false, 1080, 540, 0.6f}, 1.0f, false, 0.0f},
      {"a taller pile shrinks to fit", {true, false, 1080, 1440, 0.6f}, 0.75f, false, 0.0f},
      // It scrolls past 1080 / 0.6 = 1800, plus 30 to spare.
      {"just not scrolling", {true, false, 1080, 1825, 0.6f}, 0.6f, false, 15.0f},
      {"just scrolling", {true, false, 1080, 1835, 0.6f}, 0.6f, true, 21.0f},
      {"stops at 0.6 and scrolls", {true, false, 1080, 3000, 0.6f}, 0.6f, true, 720.0f},
      {"zoomed out it shrinks to fit", {true, true, 1080, 3000, 0.6f}, 0.36f, false, 720.0f},
      {"zoomed out stops at 0.01", {true, true, 100, 100000, 0.6f}, 0.01f, false, 59900.0f},
      {"without scaling it stays at 1", {false, false, 1080, 3000, 0.6f}, 1.0f, true, 720.0f},
  };
  for (const Case& c : cases) {
    // The zoom is the view's height over the pile's: 1080 / 1440 = 0.75. For 3000 this gives 0.36,
    // which is raised to 0.6 unless the pile is zoomed out.
    EXPECT_NEAR(target_zoom(c.in), c.zoom, 1e-5f) << c.what;
    EXPECT_EQ(can_scroll(c.in), c.scrolls) << c.what;
    // The range is the pile's height at 0.6 less the view: 3000 * 0.6 - 1080 = 720, or 0 when that
    // is negative. It uses 0.6 even where the zoom itself is 1 or 0.36.
    EXPECT_NEAR(scroll_max(c.in), c.scroll_max, 1e-2f) << c.what;
  }
  const ZoomInputs tall{true, false, 1080, 3000, 0.6f};
  EXPECT_FLOAT_EQ(scroll_clamp(-50.0f, tall), 0.0f);
  EXPECT_FLOAT_EQ(scroll_clamp(300.0f, tall), 300.0f);
  EXPECT_FLOAT_EQ(scroll_clamp(5000.0f, tall), 720.0f);
  // A pile that fits has a range of 0, so any offset falls back to 0.
  EXPECT_FLOAT_EQ(scroll_clamp(50.0f, {true, false, 1080, 540, 0.6f}), 0.0f);
}

TEST(HatStackLayoutTest, HatsJumpHigherUpThePileUpTo500) {
  EXPECT_FLOAT_EQ(jump_height(0), 100.0f);
  EXPECT_FLOAT_EQ(jump_height(1), 200.0f);
  EXPECT_FLOAT_EQ(jump_height(2), 400.0f);
  // The height doubles with each hat, but index 3 would reach 800 and is held at 500.
  for (int i : {3, 4, 10, 40}) EXPECT_FLOAT_EQ(jump_height(i), 500.0f) << i;
}

TEST(HatStackLayoutTest, PupilsFollowGentlyNearTheEyeAndStopAtTheirReach) {
  expect_near(pupil_target({0, 0}, 20), {0, 0}, "pointer on the eye");
  // At a distance of 10 with a reach of 20 the pupil moves 10 * 10 / 20 = 5 towards the pointer.
  expect_near(pupil_target({10, 0}, 20), {5, 0}, "near: |m|^2 / r");
  expect_near(pupil_target({0, -300}, 20), {0, -20}, "far: the reach");
  EXPECT_NEAR(ease_factor(10.0f, 0.1), 1.0f - std::exp(-1.0f), 1e-6f);
  // No time passed means no movement.
  EXPECT_FLOAT_EQ(ease_factor(2.0f, 0.0), 0.0f);
}

TEST(HatStackLayoutTest, TheHighestHatUnderThePointerOrTheFocusedOneShowsItsHover) {
  struct Case {
    const char* what;
    HoverInputs in;
    std::optional<int> hovered;
  };
  const Case cases[] = {
      {"none under the pointer", {false, false, 0, {false, false, false}}, std::nullopt},
      {"the highest of two", {false, false, 0, {true, false, true}}, 2},
      {"a single one", {false, false, 0, {false, true, false}}, 1},
      {"focus mode: the focused hat", {true, true, 1, {false, false, true}}, 1},
      {"focus mode without the focus: none", {true, false, 1, {true, true, true}}, std::nullopt},
      {"focus past the pile: none", {true, true, 3, {false, false, false}}, std::nullopt},
      {"an empty pile", {false, false, 0, {}}, std::nullopt},
  };
  // In focus mode the pointer flags do not count: hat 1 wins although the pointer is on hat 2. A
  // focused index of 3 in a pile of three gives no hat.
  for (const Case& c : cases) EXPECT_EQ(hovered_hat(c.in), c.hovered) << c.what;
}

TEST(HatKeyDeckTest, DealsEveryKeyOnceBeforeShufflingAgain) {
  engine::RandomNumberGenerator rng;
  rng.set_seed(7);
  HatKeyDeck deck({"h001", "h002", "h003", "h004"});
  for (int round = 0; round < 3; ++round) {
    // A multiset ignores the shuffled order but still shows a key dealt twice, which a set would
    // hide.
    std::multiset<std::string> dealt;
    for (int i = 0; i < 4; ++i) dealt.insert(deck.next(rng));
    EXPECT_EQ(dealt, (std::multiset<std::string>{"h001", "h002", "h003", "h004"})) << round;
    // The deck is empty after the fourth key; it is filled again by the next draw, not by the last
    // one.
    EXPECT_EQ(deck.left(), 0u);
  }
  HatKeyDeck empty({});
  EXPECT_EQ(empty.next(rng), "");
}

}  // namespace
