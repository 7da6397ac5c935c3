#include <gtest/gtest.h>

#include "engine/gfx/effects.h"
#include "engine/gfx/image.h"
#include "engine/gfx/material.h"
#include "engine/gfx/null_renderer.h"

namespace {

using engine::Color;
using engine::Material;
using engine::Rect2;
using engine::Vec2;

TEST(Material, ParametersKeepTheirKindAndFallBack) {
  Material material(Material::Effect::SWIRL);
  material.set_parameter("spin_rotation", 12.5f);
  material.set_parameter("paint_zoom", 3.0);  // a double literal stays a number
  material.set_parameter("wipe_active", true);
  material.set_parameter("tilt", Vec2(15, -15));
  material.set_parameter("colour_1", Color(1, 0, 0));
  EXPECT_EQ(material.get_float("spin_rotation"), 12.5f);
  EXPECT_EQ(material.get_float("paint_zoom"), 3.0f);
  EXPECT_EQ(material.get_float("wipe_active"), 1.0f);
  EXPECT_EQ(material.get_vec2("tilt"), Vec2(15, -15));
  EXPECT_EQ(material.get_color("colour_1"), Color(1, 0, 0));
  // Wrong kind or missing: the reader's default.
  EXPECT_EQ(material.get_float("tilt", -1.0f), -1.0f);
  EXPECT_EQ(material.get_color("missing", Color(0, 1, 0)), Color(0, 1, 0));
  // Setting again replaces; a duplicate is independent.
  auto copy = material.duplicate();
  copy->set_parameter("spin_rotation", 40);
  EXPECT_EQ(material.get_float("spin_rotation"), 12.5f);
  EXPECT_EQ(copy->get_float("spin_rotation"), 40.0f);
}

TEST(Effects, WipeSweepsInFromItsStartTime) {
  Material wipe(Material::Effect::WIPE);
  EXPECT_EQ(engine::wipe_progress(wipe, 5.0), 0.0f);  // not active
  wipe.set_parameter("wipe_active", true);
  wipe.set_parameter("wipe_start_time", 10.0f);
  struct Case {
    double time;
    float low, high;
  };
  const Case cases[] = {{9.0, 0.0f, 0.0f},
                        {10.0, 0.0f, 0.0f},
                        {10.0 + engine::WIPE_SECONDS / 2, 0.5f, 0.9f},
                        {10.0 + engine::WIPE_SECONDS, 1.0f, 1.0f},
                        {99.0, 1.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    const float progress = engine::wipe_progress(wipe, c.time);
    EXPECT_GE(progress, c.low);
    EXPECT_LE(progress, c.high);
  }
}

TEST(Effects, TiltLeavesAFlatRowAloneAndBringsTheTiltedSideCloser) {
  const Rect2 rect(0, 0, 400, 200);
  Material tilt(Material::Effect::TILT);
  const Vec2 corner(400, 0);
  EXPECT_EQ(engine::tilt_point(tilt, rect, corner), corner);
  tilt.set_parameter("tilt", Vec2(15, 0));
  const Vec2 right = engine::tilt_point(tilt, rect, {400, 100});
  const Vec2 left = engine::tilt_point(tilt, rect, {0, 100});
  const Vec2 middle = engine::tilt_point(tilt, rect, {200, 100});
  EXPECT_EQ(middle, Vec2(200, 100));  // the centre is the pivot
  // The right edge comes toward the viewer: taller than the left edge.
  const float right_height = engine::tilt_point(tilt, rect, {400, 0}).y - right.y;
  const float left_height = engine::tilt_point(tilt, rect, {0, 0}).y - left.y;
  EXPECT_LT(right_height, left_height);  // both negative: the top is above the centre line
  EXPECT_NE(right_height, left_height);
}

TEST(Effects, SwirlColoursStayBetweenItsThreeColours) {
  Material swirl(Material::Effect::SWIRL);
  swirl.set_parameter("colour_1", Color(1, 0, 0));
  swirl.set_parameter("colour_2", Color(0, 1, 0));
  swirl.set_parameter("colour_3", Color(0, 0, 1));
  swirl.set_parameter("spin_rotation", 7.0f);
  for (float u = 0.0f; u <= 1.0f; u += 0.25f) {
    const Color c = engine::swirl_color(swirl, {u, 0.3f}, 2.5);
    EXPECT_NEAR(c.r + c.g + c.b, 1.0f, 1e-4f);  // a blend of two neighbours of the ramp
    EXPECT_FALSE(c.r > 0.0f && c.b > 0.0f);     // red and blue never mix directly
  }
  // It moves with time.
  EXPECT_NE(engine::swirl_color(swirl, {0.2f, 0.2f}, 0.0),
            engine::swirl_color(swirl, {0.2f, 0.2f}, 1.0));
}

TEST(Effects, EachEffectDrawsWithoutAWindowAndNoMaterialDrawsPlainly) {
  engine::NullRenderer renderer;
  const engine::Texture texture = renderer.create_texture(engine::Image(16, 16, engine::WHITE));
  const Rect2 rect(0, 0, 100, 100);
  struct Case {
    Material::Effect effect;
    int texture_calls;  // draw calls for a picture with "alpha" 1
  };
  const Case cases[] = {{Material::Effect::NONE, 1},    {Material::Effect::HIGHLIGHT, 2},
                        {Material::Effect::OUTLINE, 9}, {Material::Effect::SWIRL, 1},
                        {Material::Effect::TILT, 1},    {Material::Effect::BREATH, 1}};
  for (const Case& c : cases) {
    Material material(c.effect);
    material.set_parameter("alpha", 1.0f);
    renderer.reset_stats();
    engine::draw_texture_with(renderer, &material, texture, rect, {}, engine::WHITE);
    EXPECT_EQ(renderer.stats().draw_calls, c.texture_calls) << static_cast<int>(c.effect);
  }
  renderer.reset_stats();
  engine::draw_texture_with(renderer, nullptr, texture, rect, {}, engine::WHITE);
  engine::draw_texture_with(renderer, nullptr, engine::Texture(), rect, {}, engine::WHITE);
  EXPECT_EQ(renderer.stats().draw_calls, 1);  // an empty texture draws nothing
  // A blur with nothing to read back (the null renderer) draws nothing rather than a blank.
  Material blur(Material::Effect::BLUR);
  blur.set_parameter("lod", 3.0f);
  renderer.reset_stats();
  engine::draw_rect_with(renderer, &blur, rect, engine::WHITE, {});
  EXPECT_EQ(renderer.stats().draw_calls, 0);
}

}  // namespace
