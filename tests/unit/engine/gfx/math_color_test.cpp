/*
 * Checks the plain value types that drawing rests on: 2D transforms, colours, gradients and the
 * scale from window pixels to canvas units. Expected values are worked out by hand or, for
 * composed transforms, by applying the parts one after the other. Results that pass through
 * trigonometry or division are compared with a tolerance, exact stops and parsed colours with
 * equality.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/math2d.h"
#include "engine/gfx/gradient.h"
#include "engine/window/canvas_scale.h"
#include "expect_vec.h"

namespace {

using engine::Color;
using engine::Gradient;
using engine::Transform2D;
using engine::Vec2;
using gfx_test::expect_near;

constexpr float PI = std::numbers::pi_v<float>;

TEST(Transform2D, ScalesThenTurnsClockwiseThenMoves) {
  // A quarter turn takes +x to +y: clockwise on a y-down screen.
  const Transform2D t = Transform2D::make({10, 20}, PI / 2, {2, 3});
  // (1, 0) is scaled to (2, 0), turned to (0, 2) and moved to (10, 22). (0, 1) becomes (0, 3),
  // then (-3, 0), then (7, 20). Another order of steps would give other points.
  expect_near(t.xform({1, 0}), {10, 22});
  expect_near(t.xform({0, 1}), {7, 20});
  EXPECT_NEAR(t.get_rotation(), PI / 2, 1e-5f);
  expect_near(t.get_scale(), {2, 3});
}

TEST(Transform2D, ComposesParentFirstAndInverts) {
  const Transform2D parent = Transform2D::make({100, 50}, 0.3f, {2, 2});
  const Transform2D child = Transform2D::make({5, -7}, -1.1f, {0.5f, 1.5f});
  const Vec2 point(3, 4);
  // The product applies the child first and the parent to its result, as for a node inside
  // another.
  expect_near((parent * child).xform(point), parent.xform(child.xform(point)));
  expect_near((parent * child).affine_inverse().xform((parent * child).xform(point)), point);
  // A degenerate transform has no inverse: the identity stands in rather than infinities.
  EXPECT_EQ(Transform2D::scaling({0, 1}).affine_inverse(), Transform2D());
}

TEST(Color, ReadsHexTexts) {
  struct Case {
    std::string text;
    std::optional<Color> expected;
  };
  // Six digits mean an opaque colour, eight carry alpha last, and the hash is optional. The
  // three-digit short form is refused, as are non-hex letters and empty text.
  const Case cases[] = {
      {"#ff8000", Color(1, 128 / 255.0f, 0, 1)},
      {"ff800080", Color(1, 128 / 255.0f, 0, 128 / 255.0f)},
      {"FFFFFF", Color(1, 1, 1, 1)},
      {"#fff", std::nullopt},
      {"gg0000", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Color::from_hex(c.text), c.expected);
  }
}

TEST(Color, LightensAndDarkensKeepingAlpha) {
  const Color base(0.5f, 0.2f, 1.0f, 0.4f);
  const Color light = base.lightened(0.1f);
  const Color dark = base.darkened(0.1f);
  // Lightening goes a tenth of the way to white, 0.5 + 0.5 * 0.1 = 0.55, so a full channel stays
  // at 1. Darkening multiplies by 0.9: 0.5 gives 0.45 and 0.2 gives 0.18.
  EXPECT_NEAR(light.r, 0.55f, 1e-6f);
  EXPECT_NEAR(light.b, 1.0f, 1e-6f);
  EXPECT_NEAR(dark.r, 0.45f, 1e-6f);
  EXPECT_NEAR(dark.g, 0.18f, 1e-6f);
  EXPECT_EQ(light.a, 0.4f);
  EXPECT_EQ(dark.a, 0.4f);
}

TEST(Gradient, ConstantRampHoldsEachStopUntilTheNext) {
  const Color a(1, 0, 0), b(0, 1, 0), c(0, 0, 1);
  // Three even stops lie at 0, 0.5 and 1; positions outside that range take the nearest end
  // colour.
  const Gradient ramp = Gradient::even({a, b, c}, Gradient::Interpolation::CONSTANT);
  EXPECT_EQ(ramp.sample(-1.0f), a);
  EXPECT_EQ(ramp.sample(0.49f), a);
  EXPECT_EQ(ramp.sample(0.5f), b);
  EXPECT_EQ(ramp.sample(0.99f), b);
  EXPECT_EQ(ramp.sample(1.0f), c);
  EXPECT_EQ(ramp.sample(7.0f), c);
}

TEST(Gradient, LinearRampBlendsAndAnEmptyRampIsWhite) {
  Gradient ramp;
  ramp.add_point(1.0f, Color(0, 0, 0, 0));
  ramp.add_point(0.0f, Color(1, 1, 1, 1));  // added out of order on purpose
  const Color middle = ramp.sample(0.25f);
  EXPECT_NEAR(middle.r, 0.75f, 1e-6f);
  EXPECT_NEAR(middle.a, 0.75f, 1e-6f);
  EXPECT_EQ(Gradient().sample(0.3f), engine::WHITE);
}

TEST(CanvasScale, KeepsTheCanvas1080HighWhateverTheWindow) {
  struct Case {
    engine::Vec2i pixels;
    Vec2 canvas;
    float scale;
  };
  // The scale is the window height over 1080, and the canvas width is the pixel width divided by
  // it: 1280 / (1024 / 1080) = 1350. A window of zero size falls back to 1920x1080 at scale 1,
  // which avoids dividing by zero.
  const Case cases[] = {
      {{1920, 1080}, {1920, 1080}, 1.0f}, {{1280, 720}, {1920, 1080}, 720.0f / 1080.0f},
      {{2560, 1080}, {2560, 1080}, 1.0f}, {{1280, 1024}, {1350, 1080}, 1024.0f / 1080.0f},
      {{3840, 2160}, {1920, 1080}, 2.0f}, {{0, 0}, {1920, 1080}, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pixels.x) + "x" + std::to_string(c.pixels.y));
    expect_near(engine::canvas_size_for(c.pixels), c.canvas);
    expect_near(engine::canvas_transform_for(c.pixels).xform({100, 100}), Vec2(100, 100) * c.scale);
  }
}

}  // namespace
