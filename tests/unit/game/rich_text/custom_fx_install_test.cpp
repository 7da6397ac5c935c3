/*
 * Checks that the custom text effects still work when reached through the engine's effect
 * registry, the way a label uses them. install() adds them under their tags, make() turns a tag
 * and its attributes into a callable, and that callable changes one glyph's transform. The numbers
 * repeat a few from the direct effect tests, so a difference here points at the passage through
 * the registry.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "engine/text/glyph_effect.h"
#include "engine/text/tag_attributes.h"
#include "views/text/effects/custom_fx.h"
#include "views/text/effects/text_effect.h"

namespace {

engine::GlyphTransform draw(const engine::EffectRegistry& registry, std::string_view tag,
                            const engine::TagAttributes& attributes, double time, int index) {
  engine::GlyphTransform out;
  out.offset_x = 5.0f;
  out.offset_y = 7.0f;
  out.color = {0.0f, 0.0f, 1.0f, 0.2f};
  engine::GlyphContext glyph;
  glyph.time = time;
  glyph.index = index;
  glyph.count = 6;
  glyph.attributes = &attributes;
  const engine::GlyphEffect effect = registry.make(tag, attributes);
  EXPECT_TRUE(static_cast<bool>(effect)) << tag;
  // An unknown tag gives an empty effect, and calling that would throw. The failed expectation
  // above only records the fault and lets the test go on.
  if (effect) effect(glyph, out);
  return out;
}

TEST(CustomFxInstall, TheLabelKnowsAllFourteenBesideItsOwn) {
  engine::EffectRegistry registry;
  engine::add_standard_effects(registry);
  custom_fx::install(registry);
  for (const TextEffect* effect : custom_fx::effects()) {
    EXPECT_TRUE(registry.contains(effect->tag())) << effect->tag();
  }
  // Installing the custom effects after the standard ones must not push those out.
  EXPECT_TRUE(registry.contains("shake"));
  EXPECT_TRUE(registry.contains("rainbow"));
}

TEST(CustomFxInstall, GlyphsGetTheEffectsOffsetsScalesAndColours) {
  engine::EffectRegistry registry;
  custom_fx::install(registry);
  const engine::TagAttributes plain;
  engine::TagAttributes downward;
  downward.set("height", "-3");

  // With a speed of 5 the sine peaks at 5t = pi / 2, about 0.314 s.
  const double peak = (std::numbers::pi / 2) / 5.0;
  EXPECT_NEAR(draw(registry, "lift", plain, peak, 0).offset_y, -2.0f, 1e-4f);
  EXPECT_NEAR(draw(registry, "lift", downward, peak, 0).offset_y, 3.0f, 1e-4f);
  EXPECT_NEAR(draw(registry, "lift", downward, peak, 0).offset_x, 5.0f, 1e-4f);

  const engine::GlyphTransform squashed = draw(registry, "reveal", plain, 0.35 * 0.85, 0);
  EXPECT_NEAR(squashed.offset_y, 10.0f, 1e-4f);
  EXPECT_NEAR(squashed.scale_x, 0.75f, 1e-4f);
  EXPECT_NEAR(squashed.scale_y, 1.12f, 1e-4f);
  EXPECT_NEAR(squashed.rotation, -0.08f, 1e-4f);

  // Glyph 3 has not had its turn at time 0: it is dimmed to 0.35 but keeps its blue.
  const engine::GlyphTransform waiting = draw(registry, "identify", plain, 0.0, 3);
  EXPECT_NEAR(waiting.color.a, 0.35f, 1e-4f);
  EXPECT_NEAR(waiting.color.b, 1.0f, 1e-4f);
}

}  // namespace
