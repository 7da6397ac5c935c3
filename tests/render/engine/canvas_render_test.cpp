// Draws a small scene through the real SDL renderer in an offscreen window and checks the
// picture for what must be in it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/canvas/color_rect.h"
#include "engine/canvas/line_2d.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/particle_emitter.h"
#include "engine/canvas/polygon_2d.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/core/random.h"
#include "engine/gfx/image.h"
#include "engine/gfx/renderer.h"
#include "engine/scene/scene_tree.h"
#include "engine/window/window.h"
#include "offscreen_window.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Vec2;

// Builds canvas nodes under a Viewport, renders them into a hidden 960 by 540 window and samples
// the picture that read_pixels gives back. The fixture makes the window first and sizes the
// viewport to its 1920 by 1080 canvas, so scenes are laid out in canvas units and at() halves them
// to pixels. The first test draws through the scene tree's draw hook, since its particles need a
// time step; the second calls render itself. These colours lie much further apart than close_to
// allows, so a sample can match only one of them.
const Color BACKGROUND(0.95f, 0.85f, 0.70f);
const Color PANEL_FILL(0.20f, 0.45f, 0.85f);
const Color PANEL_BORDER(0.05f, 0.10f, 0.30f);
const Color POLYGON(0.15f, 0.75f, 0.30f);
const Color LINE(0.85f, 0.15f, 0.55f);
const Color SPARK(1.0f, 0.9f, 0.1f);

// Channels within a small tolerance (the software renderer rounds).
bool close_to(const Color& actual, const Color& expected, float tolerance = 0.03f) {
  // Alpha is not compared. A tolerance of 0.03 is a little over 7 steps of 255 in each channel.
  return std::abs(actual.r - expected.r) <= tolerance &&
         std::abs(actual.g - expected.g) <= tolerance &&
         std::abs(actual.b - expected.b) <= tolerance;
}

std::string describe(const Color& c) {
  return std::to_string(c.r8()) + "," + std::to_string(c.g8()) + "," + std::to_string(c.b8());
}

// A 64 by 64 picture: red left half, white right half, a black 8 px frame.
Image sprite_picture() {
  Image image(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const bool frame = x < 8 || y < 8 || x >= 56 || y >= 56;
      // The frame is tested first and wins over the halves: along a middle row x 7 is black, 8 to
      // 31 red, 32 to 55 white and 56 black again.
      image.set_pixel(x, y,
                      frame ? engine::BLACK : (x < 32 ? Color(0.9f, 0.1f, 0.1f) : engine::WHITE));
    }
  }
  return image;
}

class CanvasRender : public ::testing::Test {
 protected:
  void SetUp() override {
    window = render_test::offscreen_window(960, 540);
    // A fatal failure leaves SetUp here and keeps the test body from running, so the tests can use
    // window without checking it.
    ASSERT_NE(window, nullptr);
    viewport = tree.get_root()->add_child(std::make_unique<engine::Viewport>());
    viewport->set_size(window->get_canvas_size());
  }

  // Canvas positions to picture pixels (the canvas is 1080 high, the window 540).
  Color at(const Image& image, Vec2 canvas) const {
    // Canvas (300, 300) becomes pixel (150, 150). The casts drop fractions, so canvas 203 gives
    // 101.5 and reads pixel 101.
    const Vec2 pixel = window->get_canvas_transform().xform(canvas);
    return image.get_pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }

  // Members are destroyed in reverse order: the tree and its nodes go before the window whose
  // renderer they draw with.
  std::unique_ptr<engine::Window> window;
  engine::SceneTree tree;
  // Not owned: add_child handed the viewport to the tree.
  engine::Viewport* viewport = nullptr;
};

TEST_F(CanvasRender, SmallSceneShowsPanelSpritePolygonLineAndParticles) {
  EXPECT_EQ(viewport->get_size(), Vec2(1920, 1080));
  engine::Renderer& renderer = window->renderer();

  auto* background = viewport->add_child(std::make_unique<engine::ColorRect>("Background"));
  background->set_color(BACKGROUND);
  background->set_anchors_preset(engine::LayoutPreset::FULL_RECT);

  auto* panel = viewport->add_child(std::make_unique<engine::Panel>("Panel"));
  panel->set_position({200, 200});
  panel->set_size({600, 400});
  auto& style = panel->style();
  style.bg_color = PANEL_FILL;
  style.border_color = PANEL_BORDER;
  style.set_border_width_all(12);
  style.set_corner_radius_all(60);
  style.shadow_size = 24;
  style.shadow_offset = {0, 16};
  style.shadow_color = Color(0, 0, 0, 0.5f);

  auto* sprite = viewport->add_child(std::make_unique<engine::Sprite>("Sprite"));
  sprite->set_texture(renderer.create_texture(sprite_picture()));
  sprite->set_position({500, 400});  // centred inside the panel
  sprite->set_scale({4, 4});         // 256 by 256 on the canvas

  auto* polygon = viewport->add_child(std::make_unique<engine::Polygon2D>("Polygon"));
  // The fourth point pulls the bottom edge up to y 400 at x 1200, which makes the shape concave. A
  // fill of its outer bounds would wrongly cover (1200, 550).
  polygon->set_polygon({{1000, 200}, {1400, 200}, {1400, 600}, {1200, 400}, {1000, 600}});
  polygon->set_color(POLYGON);

  auto* line = viewport->add_child(std::make_unique<engine::Line2D>("Line"));
  line->set_points({{200, 800}, {900, 800}, {900, 1000}});
  line->set_width(20);
  line->set_default_color(LINE);

  engine::RandomNumberGenerator rng;
  // A fixed seed gives the same burst in each run, so the pixel count below is repeatable.
  rng.set_seed(2024);
  auto* sparks = viewport->add_child(std::make_unique<engine::ParticleEmitter>("Sparks"));
  // The emitter gets the address of a local, so rng must stay alive while the tree steps.
  sparks->set_random(&rng);
  sparks->set_position({1500, 850});
  auto& s = sparks->settings();
  s.amount = 40;
  // Longer than the 0.5 s step below, so the sparks are still alive when the picture is taken.
  s.lifetime = 2.0;
  s.one_shot = true;
  s.explosiveness = 1.0f;
  s.spread_degrees = 180.0f;
  s.speed_min = 100.0f;
  s.speed_max = 250.0f;
  s.gravity = {};
  s.color = SPARK;
  sparks->set_particle_size(16);
  sparks->restart();

  // Must be set before the step: nothing else in this test draws, so read_pixels relies on this
  // hook having run.
  tree.set_draw_hook([&] {
    renderer.clear(engine::BLACK);
    viewport->render(renderer);
  });
  tree.step(0.5);  // the burst has spread 50 to 125 px out

  const Image picture = renderer.read_pixels();
  // The sampling below assumes this size, so a wrong one ends the test first.
  ASSERT_EQ(picture.width(), 960);
  ASSERT_EQ(picture.height(), 540);
  const std::string path = std::string(TEST_OUTPUT_DIR) + "/canvas_small_scene.png";
  ASSERT_TRUE(picture.save_png(path));

  struct Expectation {
    const char* what;
    Vec2 canvas;
    Color color;
  };
  // The sprite spans x 372 to 628, 4 canvas units to a texel: x 400 is texel 7 (frame), 440 is 17
  // (red) and 560 is 47 (white). The corner's circle is centred on (260, 260) with radius 60, and
  // (203, 203) is about 81 away, so it lies outside the panel.
  const Expectation expectations[] = {
      {"background", {1700, 100}, BACKGROUND},
      {"panel fill", {300, 300}, PANEL_FILL},
      {"panel border", {206, 400}, PANEL_BORDER},
      {"sprite red half", {440, 400}, Color(0.9f, 0.1f, 0.1f)},
      {"sprite white half", {560, 400}, engine::WHITE},
      {"sprite frame", {400, 400}, engine::BLACK},
      {"polygon", {1100, 300}, POLYGON},
      {"polygon notch stays open", {1200, 550}, BACKGROUND},
      {"line", {500, 800}, LINE},
      {"line corner", {900, 900}, LINE},
      {"rounded corner left open", {203, 203}, BACKGROUND},
  };
  for (const Expectation& e : expectations) {
    const Color seen = at(picture, e.canvas);
    EXPECT_TRUE(close_to(seen, e.color)) << e.what << ": saw " << describe(seen) << " in " << path;
  }
  // The shadow darkens the background just under the panel's bottom edge.
  const Color under = at(picture, {500, 610});
  // The panel ends at y 600 and its shadow is shifted 16 down, so y 610 is past the panel but
  // still in shadow.
  EXPECT_LT(under.r, BACKGROUND.r - 0.1f) << describe(under);

  // The sparks: yellow pixels around the emitter, none at its very middle (they flew off).
  int spark_pixels = 0;
  // The emitter sits at pixel (750, 425). A spark's centre gets at most 62.5 pixels away and its
  // half size adds 4, so this range holds the whole burst.
  for (int y = 300; y < 540; ++y) {
    for (int x = 620; x < 900; ++x) spark_pixels += close_to(picture.get_pixel(x, y), SPARK, 0.05f);
  }
  // Forty separate sparks would cover 40 * 64 = 2560 pixels; asking for more than 800 leaves room
  // for overlaps and soft edges.
  EXPECT_GT(spark_pixels, 40 * 20);  // each 8 by 8 on the picture, a few overlapping
  // The slowest spark is 50 canvas units out and reaches only 8 to each side of its centre, so the
  // middle is clear.
  EXPECT_TRUE(close_to(at(picture, {1500, 850}), BACKGROUND));
}

TEST_F(CanvasRender, NestedViewportDrawsIntoATextureShownElsewhere) {
  engine::Renderer& renderer = window->renderer();
  auto* inner = viewport->add_child(std::make_unique<engine::Viewport>("Inner"));
  inner->set_size({200, 100});
  inner->set_render_target_enabled(true);
  inner->set_clear_color(Color(0, 0, 1));
  auto* red = inner->add_child(std::make_unique<engine::ColorRect>());
  red->set_color(Color(1, 0, 0));
  // Covers only the left half of the inner canvas; the right half keeps the blue clear colour.
  red->set_size({100, 100});

  // Shown through a TextureRect twice its size; one frame draws the inner canvas first.
  auto* shown = viewport->add_child(std::make_unique<engine::TextureRect>());
  shown->set_viewport_source(inner);
  shown->set_expand(true);
  shown->set_position({400, 400});
  // Doubled, red fills canvas x 400 to 600 and blue 600 to 800, so the samples at 450 and 750 tell
  // the halves apart.
  shown->set_size({400, 200});
  renderer.clear(engine::BLACK);
  viewport->render(renderer);
  ASSERT_FALSE(shown->get_texture().empty());
  const Image picture = renderer.read_pixels();
  picture.save_png(std::string(TEST_OUTPUT_DIR) + "/canvas_nested_viewport.png");
  EXPECT_TRUE(close_to(at(picture, {450, 450}), Color(1, 0, 0)));
  EXPECT_TRUE(close_to(at(picture, {750, 450}), Color(0, 0, 1)));
  EXPECT_TRUE(close_to(at(picture, {300, 300}), engine::BLACK));
}

}  // namespace
