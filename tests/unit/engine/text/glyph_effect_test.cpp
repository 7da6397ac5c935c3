/*
 * Checks the per-glyph text effects and the registry that finds them by tag. A registry turns a
 * tag and its span's attributes into an effect, which is then called with a glyph's context and
 * changes a transform in place. The standard wave, rainbow and shake effects are also called
 * directly, at chosen times and positions, so their results can be compared with worked-out
 * values.
 */
#include "engine/text/glyph_effect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/text/tag_attributes.h"

namespace engine {
namespace {

// The context keeps a pointer to the attributes, so callers pass a named object that outlives the
// call that uses the glyph.
GlyphContext glyph_at(const TagAttributes& attributes, double time, int index, float x) {
  GlyphContext glyph;
  glyph.time = time;
  glyph.index = index;
  glyph.count = 4;
  glyph.attributes = &attributes;
  glyph.x = x;
  return glyph;
}

TEST(EffectRegistry, FindsByTagAndReplacesOnAddingAgain) {
  EffectRegistry registry;
  add_standard_effects(registry);
  EXPECT_TRUE(registry.contains("wave"));
  EXPECT_TRUE(registry.contains("rainbow"));
  EXPECT_TRUE(registry.contains("shake"));
  EXPECT_FALSE(registry.contains("lift"));

  registry.add("wave", [](const GlyphContext&, GlyphTransform& out) { out.offset_y = 99; });
  TagAttributes none;
  GlyphTransform out;
  registry.make("wave", none)(glyph_at(none, 0, 0, 0), out);
  EXPECT_FLOAT_EQ(out.offset_y, 99);
  // An unknown tag gives an empty effect, which converts to false.
  EXPECT_FALSE(registry.make("lift", none));
}

TEST(EffectRegistry, FactoriesReadTheSpanAttributesOnce) {
  EffectRegistry registry;
  int reads = 0;
  registry.add_factory("lift", [&reads](const TagAttributes& attributes) -> GlyphEffect {
    ++reads;
    float height = attributes.get_number("height", 2.0f);
    // Captures the parsed height by value, so running a frame needs no attribute lookup. Height -3
    // gives an offset of 3, assigned and not added, so three frames still leave 3.
    return [height](const GlyphContext&, GlyphTransform& out) { out.offset_y = -height; };
  });
  TagAttributes attributes;
  attributes.set("height", "-3");
  GlyphEffect lift = registry.make("lift", attributes);
  GlyphTransform out;
  for (int frame = 0; frame < 3; ++frame) lift(glyph_at(attributes, frame, 0, 0), out);
  EXPECT_FLOAT_EQ(out.offset_y, 3);
  EXPECT_EQ(reads, 1);
}

TEST(StandardEffects, WaveAddsToTheOffsetByItsAmplitude) {
  TagAttributes attributes;
  attributes.set("amp", "30");
  attributes.set("freq", "2");
  GlyphTransform out;
  out.offset_y = 1;
  double time = 0.25;
  wave_effect(glyph_at(attributes, time, 0, 100), out);
  // Amplitude 30 counts as 3 and x = 100 adds 2.0 to the phase: 1 + sin(2 * 0.25 + 2.0) * 3 is
  // about 2.795. The starting 1 shows that the wave adds to the offset already there.
  EXPECT_NEAR(out.offset_y, 1 + std::sin(2 * time + 2.0) * 3.0, 1e-5);
  EXPECT_FLOAT_EQ(out.offset_x, 0);
}

TEST(StandardEffects, RainbowReplacesTheHueAndKeepsOpacity) {
  TagAttributes attributes;
  attributes.set("sat", "0.9");
  attributes.set("val", "0.9");
  GlyphTransform out;
  out.color = {0.1f, 0.2f, 0.3f, 0.4f};
  rainbow_effect(glyph_at(attributes, 0, 0, 0), out);
  EXPECT_NEAR(out.color.r, 0.9f, 1e-5);  // hue 0: red at value 0.9
  // At hue 0 green is value * (1 - saturation), here 0.9 * 0.1 = 0.09.
  EXPECT_NEAR(out.color.g, 0.09f, 1e-5);
  EXPECT_FLOAT_EQ(out.color.a, 0.4f);
}

TEST(StandardEffects, ShakeStaysWithinItsLevelAndHoldsStillBetweenSteps) {
  TagAttributes attributes;
  attributes.set("rate", "10");
  attributes.set("level", "10");
  bool moved = false;
  for (int step = 0; step < 50; ++step) {
    GlyphTransform a, b, c;
    // At rate 10 a step lasts 0.1. Times 0.01 and 0.09 into it share a step and 0.11 lies in the
    // next, all kept clear of the boundary, where rounding could tip them over.
    shake_effect(glyph_at(attributes, step * 0.1 + 0.01, 2, 0), a);
    shake_effect(glyph_at(attributes, step * 0.1 + 0.09, 2, 0), b);  // same step
    shake_effect(glyph_at(attributes, step * 0.1 + 0.11, 2, 0), c);  // the next one
    EXPECT_LE(std::abs(a.offset_x), 2.0f);
    EXPECT_LE(std::abs(a.offset_y), 2.0f);
    EXPECT_FLOAT_EQ(a.offset_x, b.offset_x);
    // Neighbouring steps may happen to get equal offsets, so one change in 50 steps is enough.
    moved = moved || a.offset_x != c.offset_x;
  }
  EXPECT_TRUE(moved);
}

}  // namespace
}  // namespace engine
