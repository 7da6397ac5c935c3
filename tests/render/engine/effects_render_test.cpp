// Draws every material effect offscreen and checks that each one changes the picture the way
// it should.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "engine/canvas/color_rect.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/effects.h"
#include "engine/gfx/image.h"
#include "engine/gfx/material.h"
#include "engine/gfx/renderer.h"
#include "engine/scene/scene_tree.h"
#include "engine/window/window.h"
#include "offscreen_window.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Material;
using engine::Vec2;

// Puts materials on sprites, panels and rectangles, draws them at a chosen time and compares
// pixels inside and just outside each shape. The fixture lays a plain background first, and what a
// test adds later is drawn over it. All drawing goes through draw(), which sets the renderer's
// time, clears and renders, so the same scene can be drawn again at another moment. Canvas units
// equal pixels here, so node positions serve directly as sample coordinates.
const Color BACKGROUND(0.30f, 0.30f, 0.35f);
const Color SPRITE_COLOR(0.20f, 0.50f, 0.80f);

float brightness(const Color& c) {
  // Runs from 0 to 3 and ignores alpha. The background gives 0.95 and the sprite colour 1.5, far
  // enough apart for the 0.05 tolerances below.
  return c.r + c.g + c.b;
}

class EffectsRender : public ::testing::Test {
 protected:
  void SetUp() override {
    // The canvas is drawn 1:1 here: a 1920 by 1080 window.
    window = render_test::offscreen_window(1920, 1080);
    ASSERT_NE(window, nullptr);
    viewport = tree.get_root()->add_child(std::make_unique<engine::Viewport>());
    viewport->set_size(window->get_canvas_size());
    auto* background = viewport->add_child(std::make_unique<engine::ColorRect>());
    background->set_color(BACKGROUND);
    background->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
    // Needs the window's renderer, so it comes after the window check. The sprites share this one
    // texture.
    square = window->renderer().create_texture(Image(100, 100, SPRITE_COLOR));
  }

  engine::Sprite* sprite_at(Vec2 position, Material::Effect effect) {
    auto* sprite = viewport->add_child(std::make_unique<engine::Sprite>());
    sprite->set_texture(square);
    sprite->set_position(position);
    // Each sprite gets its own Material, so a parameter set on one does not reach the others.
    sprite->set_material(std::make_shared<Material>(effect));
    return sprite;
  }

  Image draw(double time) {
    engine::Renderer& renderer = window->renderer();
    // Set before rendering, because the wipe and the swirl depend on the time.
    renderer.set_time(time);
    renderer.clear(engine::BLACK);
    viewport->render(renderer);
    return renderer.read_pixels();
  }

  std::unique_ptr<engine::Window> window;
  engine::SceneTree tree;
  engine::Viewport* viewport = nullptr;
  // Declared after window, so this handle is released before the renderer that made it.
  engine::Texture square;
};

TEST_F(EffectsRender, EachMaterialShowsItsEffect) {
  // Row 1: plain, highlight, outline, tilt, breath.
  sprite_at({150, 150}, Material::Effect::NONE);
  sprite_at({350, 150}, Material::Effect::HIGHLIGHT)->get_material()->set_parameter("alpha", 1.0f);
  auto* outlined = sprite_at({550, 150}, Material::Effect::OUTLINE);
  outlined->get_material()->set_parameter("alpha", 1.0f);
  // The square's top is at y 100, so an 8 px outline reaches up to about y 92 and takes in the
  // sample at y 95.
  outlined->get_material()->set_parameter("outline_width", 8.0f);
  sprite_at({750, 150}, Material::Effect::TILT)->get_material()->set_parameter("tilt", Vec2(30, 0));
  auto* breathing = sprite_at({950, 150}, Material::Effect::BREATH);
  // Twice the size makes the sprite 200 high around y 150, which puts its resting top at y 50.
  breathing->set_scale({2, 2});
  breathing->get_material()->set_parameter("breath_value", 1.0f);

  // Row 2: a swirl panel.
  auto* paint = viewport->add_child(std::make_unique<engine::Panel>());
  paint->set_position({100, 350});
  paint->set_size({400, 250});
  paint->style().set_corner_radius_all(40);
  auto swirl = std::make_shared<Material>(Material::Effect::SWIRL);
  swirl->set_parameter("colour_1", Color(0.9f, 0.2f, 0.3f));
  swirl->set_parameter("colour_2", Color(0.2f, 0.8f, 0.4f));
  swirl->set_parameter("colour_3", Color(0.95f, 0.9f, 0.2f));
  swirl->set_parameter("spin_rotation", 12.0f);
  swirl->set_parameter("paint_zoom", 3.0f);
  paint->set_material(swirl);

  // Row 2: a wipe halfway through, over a dark strip.
  auto* wipe = viewport->add_child(std::make_unique<engine::ColorRect>());
  wipe->set_position({600, 350});
  wipe->set_size({400, 250});
  wipe->set_color(Color(0.1f, 0.1f, 0.1f));
  auto wipe_material = std::make_shared<Material>(Material::Effect::WIPE);
  wipe_material->set_parameter("wipe_color", Color(0.9f, 0.6f, 0.1f));
  wipe_material->set_parameter("wipe_active", true);
  // Goes with the time given to draw below: starting at 10, the wipe is half done at 10 plus half
  // of WIPE_SECONDS.
  wipe_material->set_parameter("wipe_start_time", 10.0f);
  wipe->set_material(wipe_material);

  // Row 3: black and white stripes with a blur layer over their right half.
  for (int i = 0; i < 10; ++i) {
    auto* stripe = viewport->add_child(std::make_unique<engine::ColorRect>());
    // Stripes 20 wide start every 40, from x 100 to 460. The layer begins at x 300, so the first
    // five stay clear of it and the last five lie beneath.
    stripe->set_position({100.0f + 40.0f * i, 700});
    stripe->set_size({20, 300});
    stripe->set_color(engine::WHITE);
  }
  // Added after the stripes, so they are already drawn when the blur layer's turn comes.
  auto* blur = viewport->add_child(std::make_unique<engine::ColorRect>());
  blur->set_position({300, 700});
  blur->set_size({300, 300});
  auto blur_material = std::make_shared<Material>(Material::Effect::BLUR);
  blur_material->set_parameter("lod", 3.0f);
  blur->set_material(blur_material);

  const Image picture = draw(10.0 + engine::WIPE_SECONDS * 0.5);
  picture.save_png(std::string(TEST_OUTPUT_DIR) + "/effects.png");
  auto at = [&](int x, int y) { return picture.get_pixel(x, y); };

  EXPECT_GT(brightness(at(350, 150)), brightness(at(150, 150)) + 0.3f) << "highlight brightens";
  EXPECT_GT(brightness(at(550, 95)), brightness(BACKGROUND) + 0.3f) << "outline glows outside";
  // The same height above the plain square, as a control: the light at (550, 95) must come from
  // the outline.
  EXPECT_NEAR(brightness(at(150, 95)), brightness(BACKGROUND), 0.05f) << "no glow without it";
  // Tilted about the vertical axis: the near (right) edge grows past the square's top, the
  // far (left) edge shrinks below it.
  EXPECT_NEAR(brightness(at(795, 96)), brightness(SPRITE_COLOR), 0.05f) << "tilt near edge";
  // This point is 4 px inside the untilted square, so seeing background there proves that the edge
  // shrank.
  EXPECT_NEAR(brightness(at(706, 104)), brightness(BACKGROUND), 0.05f) << "tilt far edge";
  // Breathing lifts the top of the picture above where it rests (top at y 50).
  EXPECT_NEAR(brightness(at(950, 49)), brightness(SPRITE_COLOR), 0.05f) << "breath lifts";

  std::set<int> swirl_shades;
  // Takes 14 samples along the panel's middle row. Dividing by 8 sorts the red channel into 32
  // coarse shades, so tiny rounding differences hardly count as variety.
  for (int x = 160; x < 440; x += 20) swirl_shades.insert(at(x, 475).r8() / 8);
  EXPECT_GT(swirl_shades.size(), 3u) << "the swirl varies across the panel";
  // The corner's circle is centred on (140, 390) with radius 40; this point is about 52 away, so
  // the material must respect the rounded shape.
  EXPECT_NEAR(brightness(at(103, 353)), brightness(BACKGROUND), 0.05f) << "rounded corner";

  // The strip runs from x 600 to 1000, so at half time x 650 is well behind the wipe's edge and x
  // 990 well ahead of it.
  EXPECT_NEAR(at(650, 475).r, 0.9f, 0.03f) << "the wipe has covered the left";
  EXPECT_NEAR(at(990, 475).r, 0.1f, 0.03f) << "and not yet the right";

  const Color sharp = at(110, 850), blurred = at(510, 850);
  EXPECT_EQ(sharp, engine::WHITE);
  EXPECT_GT(blurred.r, 0.2f) << "blurred stripes turn grey";
  EXPECT_LT(blurred.r, 0.8f);
}

TEST_F(EffectsRender, SwirlMovesWithTimeAndBlurAtZeroDrawsNothing) {
  auto* paint = viewport->add_child(std::make_unique<engine::Panel>());
  paint->set_position({100, 100});
  paint->set_size({300, 300});
  paint->set_material(std::make_shared<Material>(Material::Effect::SWIRL));
  auto* blur = viewport->add_child(std::make_unique<engine::ColorRect>());
  blur->set_size({1920, 1080});
  blur->set_color(Color(1, 0, 0));  // would tint everything if it drew
  // No lod is set here, unlike in the test above, so the layer runs on the effect's default.
  blur->set_material(std::make_shared<Material>(Material::Effect::BLUR));
  const Image early = draw(0.0);
  // Only the time differs between the two draws, so a changed pixel inside the panel comes from
  // the swirl's motion.
  const Image later = draw(1.5);
  EXPECT_NE(early.get_pixel(200, 200), later.get_pixel(200, 200));
  // This point lies outside the panel but under the full-canvas layer; red from the layer would
  // raise the channel well above the background's.
  EXPECT_EQ(early.get_pixel(1000, 800).r8(), BACKGROUND.r8());
}

}  // namespace
