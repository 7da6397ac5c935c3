/*
 * Pins down each custom text effect as a function of time, glyph index and span length, without a
 * label or a registry. run() finds an effect by its tag, turns written attributes into settings
 * and applies them to a fresh glyph, so no call depends on an earlier one and times may be asked
 * in any order. The expected numbers follow from the effects' default settings, and changing a
 * default means working them out again. Offsets count downward, so a smaller y is higher on the
 * screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/text/glyph_effect.h"
#include "views/text/effects/custom_fx.h"
#include "views/text/effects/text_effect.h"

namespace {

constexpr double pi = std::numbers::pi;
// The transforms hold floats while the expected values are worked out in doubles, so exact
// comparison would fail on rounding.
constexpr float tolerance = 1e-4f;

// The glyph as laid out before any effect: off its origin and tinted, so a test can tell
// what an effect sets from what it adds to or leaves alone.
engine::GlyphTransform laid_out_glyph() {
  engine::GlyphTransform fx;
  fx.offset_x = 5.0f;
  fx.offset_y = 7.0f;
  fx.color = {0.0f, 0.0f, 1.0f, 0.2f};
  return fx;
}

engine::GlyphTransform run(std::string_view tag, double time, int index, int count = 6,
                           std::vector<TextAttribute> attributes = {}) {
  const TextEffect* effect = custom_fx::find(tag);
  EXPECT_NE(effect, nullptr) << tag;
  engine::GlyphTransform fx = laid_out_glyph();
  // Googletest's ASSERT macros need a function that returns void, so a missing tag is recorded
  // above and this check avoids the null pointer. The untouched glyph is then returned.
  if (effect != nullptr) effect->apply(effect->settings(attributes), {time, index, count}, fx);
  return fx;
}

void expect_offset(const engine::GlyphTransform& fx, double x, double y) {
  EXPECT_NEAR(fx.offset_x, x, tolerance);
  EXPECT_NEAR(fx.offset_y, y, tolerance);
}

void expect_transform(const engine::GlyphTransform& fx, double scale_x, double scale_y,
                      double rotation) {
  EXPECT_NEAR(fx.scale_x, scale_x, tolerance);
  EXPECT_NEAR(fx.scale_y, scale_y, tolerance);
  EXPECT_NEAR(fx.rotation, rotation, tolerance);
}

// Compares offsets, alpha, scale and rotation, but not red, green and blue. A test that cares
// about the tint has to check it separately.
void expect_untouched(const engine::GlyphTransform& fx) {
  const engine::GlyphTransform plain = laid_out_glyph();
  expect_offset(fx, plain.offset_x, plain.offset_y);
  EXPECT_NEAR(fx.color.a, plain.color.a, tolerance);
  expect_transform(fx, 1.0, 1.0, 0.0);
}

void expect_color(const engine::Color& color, float r, float g, float b, float a) {
  EXPECT_NEAR(color.r, r, tolerance);
  EXPECT_NEAR(color.g, g, tolerance);
  EXPECT_NEAR(color.b, b, tolerance);
  EXPECT_NEAR(color.a, a, tolerance);
}

TEST(CustomFx, InstallsTheFourteenInOrderAndFindsThemByTag) {
  const std::vector<std::string> order{"lift", "match",    "slide",       "sticky", "reveal",
                                       "temp", "bonus",    "bubble_once", "pop_in", "defeat",
                                       "bar",  "identify", "bubble",      "ignite"};
  ASSERT_EQ(custom_fx::effects().size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(custom_fx::effects()[i]->tag(), order[i]);
    // find() must return the very object in the list, not an equal copy.
    EXPECT_EQ(custom_fx::find(order[i]), custom_fx::effects()[i]);
  }
  EXPECT_EQ(custom_fx::find("shake"), nullptr);
  EXPECT_EQ(custom_fx::find(""), nullptr);
}

TEST(TextEffectSettings, AttributesOverrideDefaultsWhenTheyReadAsNumbers) {
  const TextEffect& lift = *custom_fx::find("lift");
  const TextEffectSettings plain = lift.settings();
  EXPECT_DOUBLE_EQ(plain[0], 2.0);
  EXPECT_DOUBLE_EQ(plain[1], 5.0);
  EXPECT_DOUBLE_EQ(plain[2], 0.08);

  // A leading plus is accepted, "soon" is no number and leaves the default of 0.08, and an
  // attribute the effect does not have is ignored.
  const std::vector<TextAttribute> written{
      {"height", "-3"}, {"speed", "+4.5"}, {"delay", "soon"}, {"colour", "1"}};
  const TextEffectSettings set = lift.settings(written);
  EXPECT_DOUBLE_EQ(set[0], -3.0);
  EXPECT_DOUBLE_EQ(set[1], 4.5);
  EXPECT_DOUBLE_EQ(set[2], 0.08);
}

TEST(TextEffectSettings, CanBeReadThroughTheLabelsOwnAttributes) {
  const TextEffect& reveal = *custom_fx::find("reveal");
  // The second form of settings() asks a function for each value by name and hands over the
  // default to fall back on. Here only rest is replaced.
  const TextEffectSettings set = reveal.settings(
      [](std::string_view name, double fallback) { return name == "rest" ? 0.5 : fallback; });
  EXPECT_DOUBLE_EQ(set[0], 3.0);   // height
  EXPECT_DOUBLE_EQ(set[3], 0.5);   // rest
  EXPECT_DOUBLE_EQ(set[5], 1.08);  // pop
  // A rest of 0.5 brings the wave round after 1.35 s.
  engine::GlyphTransform fx = laid_out_glyph();
  // The two 1.35s are different things: in the time it is the cycle, 0.85 s of movement plus 0.5 s
  // of rest, and in the offset it is the height of the jump. The moment tested is the top of the
  // jump in the second cycle.
  reveal.apply(set, {1.35 + 0.65 * 0.85, 0, 6}, fx);
  expect_offset(fx, 5.0, 7.0 - 1.35);
}

// lift and slide: a half-sine hop of period 2 pi / speed, each glyph `delay` later.
TEST(LiftTextEffect, HopsUpInTurnThenRests) {
  // The sine of 5t peaks at 5t = pi / 2, so at about 0.314 s. Three times that is the bottom of
  // the sine, where the hop is cut off at 0.
  const double peak = (pi / 2) / 5.0;
  expect_offset(run("lift", 0.0, 0), 5.0, 0.0);  // sets y: starts on the line
  expect_offset(run("lift", peak, 0), 5.0, -2.0);
  expect_offset(run("lift", 0.08 + peak, 1), 5.0, -2.0);
  expect_offset(run("lift", 3 * peak, 0), 5.0, 0.0);  // the resting half
  // One period is 2 pi / 5, about 1.257 s, after which the same glyph hops again.
  expect_offset(run("lift", 2 * pi / 5.0 + peak, 0), 5.0, -2.0);
}

TEST(LiftTextEffect, NegativeHeightHopsDownward) {
  const double peak = (pi / 2) / 5.0;
  expect_offset(run("lift", peak, 0, 6, {{"height", "-3"}}), 5.0, 3.0);
  // Runs through more than one whole period, so the resting half is included: a negative height
  // must not turn that half into an upward hop.
  for (double t = 0.0; t < 2.0; t += 0.01) {
    const engine::GlyphTransform fx = run("lift", t, 2, 6, {{"height", "-3"}});
    EXPECT_GE(fx.offset_y, -tolerance);
    EXPECT_LE(fx.offset_y, 3.0f + tolerance);
  }
}

TEST(SlideTextEffect, NudgesLeftInTurn) {
  const double peak = (pi / 2) / 5.0;
  // Slide moves x and leaves y at 7. Like lift it sets its offset instead of adding to it, which
  // is why the rest position below is 0 and not the laid-out 5.
  expect_offset(run("slide", peak, 0), -3.0, 7.0);
  expect_offset(run("slide", 0.16 + peak, 2), -3.0, 7.0);
  expect_offset(run("slide", 3 * peak, 0), 0.0, 7.0);
}

TEST(BarTextEffect, SpreadsFromTheLeftOnceAndStays) {
  // Glyph 3 starts 30 to the left and closes in evenly: 15 are left at 0.25 s and none at 0.5 s.
  // At a speed of 4 the half-way point comes at 0.125 s, twice as early.
  expect_offset(run("bar", 0.0, 3), -30.0, 7.0);
  expect_offset(run("bar", 0.25, 3), -15.0, 7.0);
  expect_offset(run("bar", 0.5, 3), 0.0, 7.0);
  expect_offset(run("bar", 60.0, 3), 0.0, 7.0);
  expect_offset(run("bar", 0.125, 3, 6, {{"speed", "4"}}), -15.0, 7.0);
}

TEST(BonusTextEffect, HopsAndJitters) {
  expect_offset(run("bonus", 0.0, 0), 5.0, 7.0);
  const double peak = pi / 20;  // 10 t = pi / 2
  // Bonus adds to the laid-out place. At 0.157 s the hop is at its full 4, and the sideways jitter
  // is sin(2.513), about 0.588, giving x = 5.588.
  expect_offset(run("bonus", peak, 0), 5.0 + std::sin(16 * peak), 7.0 - 4.0);
  // The wave runs along the span: glyph 1 peaks 0.045 s later; on the way down no hop.
  EXPECT_NEAR(run("bonus", peak + 0.045, 1).offset_y, 3.0f, tolerance);
  EXPECT_NEAR(run("bonus", 3 * peak, 0).offset_y, 7.0f, tolerance);
}

TEST(BubbleEffect, ShrinksFromItsScaleAndEndsPlain) {
  engine::GlyphTransform tilted = laid_out_glyph();
  tilted.rotation = 0.3f;
  const TextEffect& bubble = *custom_fx::find("bubble");
  bubble.apply(bubble.settings(), {0.0, 2, 6}, tilted);
  expect_transform(tilted, 1.8, 1.8, 0.0);  // the transform is replaced

  // The scale runs from 1.8 down to 0.9 in the first 0.7 of a third of a second, so half-way it is
  // 1.35. The rest brings it back up to 1.0, passing 0.95 in the middle. The glyph's index makes
  // no difference.
  expect_transform(run("bubble", 0.35 / 3.0, 0), 1.35, 1.35, 0.0);
  expect_transform(run("bubble", 0.7 / 3.0, 4), 0.9, 0.9, 0.0);
  expect_transform(run("bubble", 0.85 / 3.0, 0), 0.95, 0.95, 0.0);
  expect_untouched(run("bubble", 1.0 / 3.0, 0));
  expect_untouched(run("bubble", 42.0, 5));
}

TEST(BubbleOnceEffect, EachGlyphHopsOnceAfterTheOneBefore) {
  expect_offset(run("bubble_once", 0.0, 0), 5.0, 7.0);
  // The hop is 10 high and peaks after 0.2 s. Glyph 2 peaks at 0.3 s, so each glyph starts 0.05 s
  // after the one before.
  expect_offset(run("bubble_once", 0.2, 0), 5.0, -3.0);
  expect_offset(run("bubble_once", 0.3, 2), 5.0, -3.0);
  expect_untouched(run("bubble_once", 0.05, 2));  // its turn has not come
  expect_untouched(run("bubble_once", 0.5, 0));   // done
  expect_untouched(run("bubble_once", 9.0, 3));
}

TEST(DefeatTextEffect, FallsInFadingThenSags) {
  // Not started yet: 30 above its place, transparent.
  const engine::GlyphTransform waiting = run("defeat", 0.0, 1);
  expect_offset(waiting, 5.0, 7.0 - 30.0);
  EXPECT_FLOAT_EQ(waiting.color.a, 0.0f);
  // Falling, accelerating; fading in over 0.3 s.
  const engine::GlyphTransform falling = run("defeat", 0.25, 0);
  // The fall speeds up with the square of time: half-way through its 0.5 s only a quarter of the
  // 30 is covered, leaving 22.5.
  expect_offset(falling, 5.0, 7.0 - 22.5);
  EXPECT_NEAR(falling.color.a, 0.25f / 0.3f, tolerance);
  const engine::GlyphTransform landed = run("defeat", 0.5, 0);
  expect_offset(landed, 5.0, 7.0);
  EXPECT_FLOAT_EQ(landed.color.a, 1.0f);
  // Later it sags by up to 3, in its own phase.
  EXPECT_NEAR(run("defeat", 0.5 + 3 * pi / 4, 0).offset_y, 10.0f, tolerance);
  EXPECT_NEAR(run("defeat", 0.5 + pi / 4, 0).offset_y, 7.0f, tolerance);
}

TEST(DefeatTextEffect, PaintsADullBlue) {
  // Glyph 0 at the start: hue 0.6, saturation 0.25, value 0.55.
  expect_color(run("defeat", 0.0, 0).color, 0.4125f, 0.4675f, 0.55f, 0.0f);
  // The hue drifts, but saturation and value do not: the largest channel stays at 0.55 and the
  // smallest at 0.55 x (1 - 0.25) = 0.4125. Starting at 0.6 s puts glyph 3 past its fade-in.
  for (double t = 0.6; t < 30.0; t += 1.3) {
    const engine::Color c = run("defeat", t, 3).color;
    EXPECT_NEAR(std::max({c.r, c.g, c.b}), 0.55f, tolerance);
    EXPECT_NEAR(std::min({c.r, c.g, c.b}), 0.4125f, tolerance);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
  }
}

TEST(IdentifyTextEffect, ScansAlongTheSpanBrightening) {
  // 5 glyphs: a cycle of 5 x 0.08 + 0.2 + 0.8 = 1.4 s.
  const engine::GlyphTransform lit = run("identify", 0.1, 0, 5);
  // At 0.1 s glyph 0 is half-way through its 0.2 s lift, so its alpha is half-way from 0.35 to 1,
  // which is 0.675. Its y is now set by the effect, whereas a waiting glyph keeps the laid-out 7.
  expect_offset(lit, 5.0, -3.0);
  EXPECT_NEAR(lit.color.a, 0.675f, tolerance);
  const engine::GlyphTransform waiting = run("identify", 0.1, 2, 5);
  expect_offset(waiting, 5.0, 7.0);
  EXPECT_NEAR(waiting.color.a, 0.35f, tolerance);
  const engine::GlyphTransform done = run("identify", 0.5, 0, 5);
  // Once scanned, the glyph rests on the line at 0 and does not return to the laid-out 7.
  expect_offset(done, 5.0, 0.0);
  EXPECT_NEAR(done.color.a, 1.0f, tolerance);
  EXPECT_NEAR(run("identify", 1.4 + 0.1, 0, 5).offset_y, -3.0f, tolerance);
  EXPECT_NEAR(run("identify", 1.4 + 0.1, 0, 5).color.a, 0.675f, tolerance);
}

TEST(IdentifyTextEffect, ReachesEveryGlyphOfAnyLength) {
  for (int count : {1, 3, 12, 40}) {
    // The cycle grows with the span: 40 glyphs take 4.2 s, and the last one starts at 3.12 s and
    // is highest at 3.22 s. With a fixed cycle a long text would start over before its end was
    // reached.
    const double cycle = count * 0.08 + 1.0;
    const int last = count - 1;
    const double mid_lift = last * 0.08 + 0.1;
    EXPECT_NEAR(run("identify", mid_lift, last, count).offset_y, -3.0f, tolerance) << count;
    EXPECT_NEAR(run("identify", cycle + mid_lift, last, count).offset_y, -3.0f, tolerance) << count;
    // Just after the cycle ends the scan starts again from the first glyph.
    EXPECT_GT(run("identify", cycle + 0.01, 0, count).color.a, 0.35f) << count;
    // In a span of one glyph the last is also the first, which is already brightening again, so
    // the dim check would not hold.
    if (count > 1) {
      EXPECT_NEAR(run("identify", cycle + 0.01, last, count).color.a, 0.35f, tolerance) << count;
    }
  }
}

TEST(IgniteTextEffect, RisesWithItsHeatAndTakesTheFlameColour) {
  // t = 0, glyph 0: a = b = heat = 0.5.
  const engine::GlyphTransform start = run("ignite", 0.0, 0);
  // The full rise is 2, and a heat of 0.5 gives half of it.
  expect_offset(start, 5.0, 7.0 - 1.0);
  const float flame_g = (90.0f + (224.0f - 90.0f) * 0.225f) / 255.0f;
  const float flame_b = 102.0f * 0.225f / 255.0f;
  // The glyph's own colour is mixed three quarters of the way to the flame. Red goes from 0 to
  // 0.75, blue keeps a quarter of its 1.0 plus the flame's share, and alpha goes from 0.2 to 0.2 +
  // 0.75 x 0.8 = 0.8.
  expect_color(start.color, 0.75f, 0.75f * flame_g, 0.25f + 0.75f * flame_b, 0.2f + 0.75f * 0.8f);

  for (double t = 0.0; t < 5.0; t += 0.037) {
    const engine::GlyphTransform fx = run("ignite", t, 4);
    EXPECT_GE(fx.offset_y, 7.0f - 2.0f - tolerance);
    EXPECT_LE(fx.offset_y, 7.0f + tolerance);
    EXPECT_LE(std::abs(fx.offset_x - 5.0f), 0.75f + tolerance);
    EXPECT_NEAR(fx.color.r, 0.75f, tolerance);  // every flame colour has full red
  }
}

TEST(MatchTextEffect, LettersBlinkOneAfterAnother) {
  // Steps of 0.13 s: out in 0.04, hidden 0.05, in over 0.02; a cycle of 1.35 s.
  EXPECT_NEAR(run("match", 0.02, 0).color.a, 0.5f, tolerance);
  // At 0.06 s glyph 0 is within its hidden stretch, from 0.04 to 0.09 s. It then fades in until
  // 0.11 s, so 0.10 s is half-way again.
  EXPECT_NEAR(run("match", 0.06, 0).color.a, 0.0f, tolerance);
  EXPECT_NEAR(run("match", 0.10, 0).color.a, 0.5f, tolerance);
  EXPECT_NEAR(run("match", 0.12, 0).color.a, 1.0f, tolerance);
  EXPECT_NEAR(run("match", 0.02, 1).color.a, 1.0f, tolerance);  // not its turn yet
  EXPECT_NEAR(run("match", 0.13 + 0.06, 1).color.a, 0.0f, tolerance);
  EXPECT_NEAR(run("match", 4 * 0.13 + 0.06, 4).color.a, 0.0f, tolerance);
  EXPECT_NEAR(run("match", 1.35 + 0.06, 0).color.a, 0.0f, tolerance);
  // Five steps of 0.13 s end at 0.65 s, and from there until the cycle restarts at 1.35 s every
  // letter is shown.
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(run("match", 1.0, i).color.a, 1.0f, tolerance);
  expect_offset(run("match", 0.06, 0), 5.0, 7.0);
}

TEST(PopInEffect, RisesInFadingThenHops) {
  const engine::GlyphTransform start = run("pop_in", 0.0, 0);
  expect_offset(start, 5.0, 7.0 + 40.0);
  EXPECT_FLOAT_EQ(start.color.a, 0.0f);
  // Glyph 2 starts 0.05 s after each glyph before it, so at 0.1 s. Until then it stays low and
  // transparent instead of showing at its place.
  const engine::GlyphTransform waiting = run("pop_in", 0.05, 2);
  expect_offset(waiting, 5.0, 7.0 + 40.0);
  EXPECT_FLOAT_EQ(waiting.color.a, 0.0f);

  const engine::GlyphTransform rising = run("pop_in", 0.175, 0);
  // The rise takes 0.35 s and slows down towards the end: half-way through, an eighth of the 40 is
  // left, which is 5.
  expect_offset(rising, 5.0, 7.0 + 5.0);
  EXPECT_FLOAT_EQ(rising.color.a, 1.0f);
  EXPECT_NEAR(run("pop_in", 0.075, 0).color.a, 0.5f, tolerance);
  expect_offset(run("pop_in", 0.35, 0), 5.0, 7.0);
  expect_offset(run("pop_in", 0.35 + pi / 20, 0), 5.0, 7.0 - 4.0);
  // Glyph 1 is later for two reasons: its rise starts 0.05 s after glyph 0's, and its hop lags by
  // 0.45 in phase. Together they put its peak at about 0.602 s.
  expect_offset(run("pop_in", 0.35 + 0.05 + (pi / 2 + 0.45) / 10, 1), 5.0, 7.0 - 4.0);
}

TEST(PopInEffect, RunsThroughPastelHues) {
  // Glyph 0 starts at hue 0: pastel red, opaque once risen.
  expect_color(run("pop_in", 0.0, 0).color, 1.0f, 0.45f, 0.45f, 0.0f);
  // A third of a turn later (t = 1 / 0.9 s): pastel green.
  expect_color(run("pop_in", 1.0 / 0.9, 0).color, 0.45f, 1.0f, 0.45f, 1.0f);
  // The whole cycle takes 1 / 0.3 s.
  expect_color(run("pop_in", 1.0 / 0.3, 0).color, 1.0f, 0.45f, 0.45f, 1.0f);
}

// One movement lasts 0.85 s: the squash ends at 0.35 of it and the jump at 0.65. A rest of 1 s
// follows, which makes the cycle 1.85 s, and each glyph runs 0.08 s behind its neighbour.
TEST(RevealTextEffect, SinksJumpsAndSettlesInAWave) {
  expect_untouched(run("reveal", 0.0, 0));

  // End of the squash: 3 down, squashed 0.75 by 1.12, tilted by -0.08.
  const engine::GlyphTransform squashed = run("reveal", 0.35 * 0.85, 0);
  expect_offset(squashed, 5.0, 7.0 + 3.0);
  expect_transform(squashed, 0.75, 1.12, -0.08);

  // End of the jump: 1.35 above the line, popped to 1.08, tilted by +0.08.
  const engine::GlyphTransform jumped = run("reveal", 0.65 * 0.85, 0);
  expect_offset(jumped, 5.0, 7.0 - 1.35);
  expect_transform(jumped, 1.08, 1.08, 0.08);

  // Settled, then at rest until the wave comes round again 1.85 s later.
  expect_untouched(run("reveal", 0.85, 0));
  expect_untouched(run("reveal", 1.5, 0));
  expect_offset(run("reveal", 1.85 + 0.65 * 0.85, 0), 5.0, 7.0 - 1.35);
  expect_offset(run("reveal", 0.08 + 0.65 * 0.85, 1), 5.0, 7.0 - 1.35);
}

TEST(RevealTextEffect, ActsOnTopOfTheGlyphsOwnTransform) {
  engine::GlyphTransform fx = laid_out_glyph();
  fx.scale_x = 2.0f;
  fx.scale_y = 0.5f;
  fx.rotation = 0.5f;
  const TextEffect& reveal = *custom_fx::find("reveal");
  reveal.apply(reveal.settings(), {0.35 * 0.85, 0, 6}, fx);
  // Scales are multiplied and the tilt is added, giving 1.5, 0.56 and 0.42. Bubble differs here,
  // as it replaces the transform it finds.
  expect_transform(fx, 2.0 * 0.75, 0.5 * 1.12, 0.5 - 0.08);
}

TEST(StickyTextEffect, OneChosenGlyphSinksAndSpringsBackPerCycle) {
  // The chosen glyph of the first cycles (count 6, seed 12): 2, 1, 4.
  const int chosen[] = {2, 1, 4};
  for (int cycle = 0; cycle < 3; ++cycle) {
    // A cycle lasts 1.7 s: the glyph sinks until 1.2 s, springs back until 1.5 s and pauses for
    // the rest.
    const double start = cycle * 1.7;
    for (int i = 0; i < 6; ++i) {
      const engine::GlyphTransform sinking = run("sticky", start + 0.6, i);
      if (i != chosen[cycle]) {
        expect_untouched(sinking);
        continue;
      }
      // Sticky sets y, so the sink is measured from 0 and not from the laid-out 7. Half the time
      // already covers 12 x sin(pi / 4), about 8.49 of the 12.
      expect_offset(sinking, 5.0, 12.0 * std::sin(pi / 4));  // half-way down, slowing
      expect_offset(run("sticky", start + 1.2, i), 5.0, 12.0);
      // Taken just before the spring ends at 1.5 s, where y is close to 0 but not exactly there,
      // hence the wider tolerance.
      EXPECT_NEAR(run("sticky", start + 1.499, i).offset_y, 0.0f, 0.01f);
      expect_untouched(run("sticky", start + 1.6, i));  // the pause
    }
  }
}

TEST(StickyTextEffect, SpringOvershootsAboveTheLine) {
  // Highest on the screen means the smallest y, so the loop keeps the minimum. Glyph 2 is the one
  // chosen in the first cycle, and 1.2 to 1.5 s is its spring.
  double highest = 0.0;
  for (double u = 1.2; u <= 1.5; u += 0.005)
    highest = std::min<double>(highest, run("sticky", u, 2).offset_y);
  EXPECT_LT(highest, -1.0);
}

TEST(StickyTextEffect, ASingleGlyphMovesOnlyInCyclesThatChooseIt) {
  // With count 6 the first cycle that chooses index 0 is cycle 10.
  expect_untouched(run("sticky", 0.6, 0, 1));
  expect_offset(run("sticky", 10 * 1.7 + 1.2, 0, 1), 5.0, 12.0);
  // With count 1 every cycle chooses it.
  for (int cycle = 0; cycle < 4; ++cycle) {
    expect_offset(run("sticky", cycle * 1.7 + 1.2, 0, 1, {{"count", "1"}}), 5.0, 12.0);
  }
}

TEST(StickyTextEffect, SettingsWrittenInTextsCannotBreakIt) {
  const std::vector<std::vector<TextAttribute>> odd_settings{
      {{"duration", "0"}, {"pause", "0"}},
      {{"count", "1e300"}, {"seed", "-1e300"}},
      {{"count", "nan"}, {"seed", "inf"}},
      {{"count", "-4"}},
  };
  for (const auto& attributes : odd_settings) {
    // At 1e9 s the default cycle of 1.7 s has run about 588 million times, so the choice of glyph
    // also has to cope with very large cycle numbers.
    for (double t : {0.0, 0.6, 1e9}) {
      const engine::GlyphTransform fx = run("sticky", t, 0, 6, attributes);
      // Sticky moves a glyph only up and down, so x must come through exactly as laid out whatever
      // the settings hold.
      EXPECT_EQ(fx.offset_x, 5.0f);
    }
  }
}

TEST(TempTextEffect, AFadeWaveRunsAlongTheLetters) {
  // A loop of 9 x 0.08 + 1.32 = 2.04 s.
  EXPECT_NEAR(run("temp", 0.04, 0).color.a, 0.5f, tolerance);
  EXPECT_NEAR(run("temp", 0.12, 0).color.a, 0.0f, tolerance);
  EXPECT_NEAR(run("temp", 0.24, 0).color.a, 0.5f, tolerance);
  EXPECT_NEAR(run("temp", 0.5, 0).color.a, 1.0f, tolerance);
  // A glyph whose turn has not come keeps its laid-out alpha of 0.2, while one that has finished
  // fading is set to 1. Glyph 3 starts at 3 x 0.08 = 0.24 s.
  expect_untouched(run("temp", 0.1, 3));  // its turn has not come
  EXPECT_NEAR(run("temp", 0.24 + 0.12, 3).color.a, 0.0f, tolerance);
  EXPECT_NEAR(run("temp", 2.04 + 0.12, 0).color.a, 0.0f, tolerance);
  // A length of 4 shortens the loop to 4 x 0.08 + 1.32 = 1.64 s, so glyph 0 is hidden again 0.12 s
  // after that.
  EXPECT_NEAR(run("temp", 1.64 + 0.12, 0, 6, {{"length", "4"}}).color.a, 0.0f, tolerance);
}

// The other tests lean on these defaults: laid_out_glyph() leaves scale and rotation unset, and
// expect_untouched() expects them to be 1, 1 and 0.
TEST(GlyphTransform, ALabelsGlyphIsPlainUntilAnEffectActs) {
  const engine::GlyphTransform fx;
  expect_color(fx.color, 1.0f, 1.0f, 1.0f, 1.0f);
  expect_transform(fx, 1.0, 1.0, 0.0);
}

}  // namespace
