/*
 * Renders texture rectangles, sprites, panels and buttons and inspects the triangles they send.
 * The recording renderer keeps each call with its vertices, and the tests reduce a call to the
 * bounds of its positions and uvs or look at single corners and colours. Most checks go through
 * only_call(), which draws a fresh frame and expects exactly one call in it. The nodes stay in the
 * tree between frames, so changes made after the first frame also test that kept geometry is
 * refreshed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/canvas/button.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/image.h"
#include "engine/scene/scene_tree.h"
#include "expect_vec.h"
#include "recording_renderer.h"

namespace {

using engine::Rect2;
using engine::TextureRect;
using engine::Vec2;
using gfx_test::expect_near;

// Bounds of positions and of uvs of one recorded call.
struct Bounds {
  Rect2 positions;
  Rect2 uvs;
};
// Starts from reversed extremes, so the first vertex replaces both ends. A call without vertices
// gives a huge negative size, which fails the comparisons.
Bounds bounds_of(const gfx_test::RecordingRenderer::Call& call) {
  Vec2 low_p(1e9f, 1e9f), high_p(-1e9f, -1e9f), low_u(1e9f, 1e9f), high_u(-1e9f, -1e9f);
  for (const auto& v : call.vertices) {
    low_p = {std::min(low_p.x, v.position.x), std::min(low_p.y, v.position.y)};
    high_p = {std::max(high_p.x, v.position.x), std::max(high_p.y, v.position.y)};
    low_u = {std::min(low_u.x, v.uv.x), std::min(low_u.y, v.uv.y)};
    high_u = {std::max(high_u.x, v.uv.x), std::max(high_u.y, v.uv.y)};
  }
  return {{low_p, high_p - low_p}, {low_u, high_u - low_u}};
}

class DrawablesTest : public ::testing::Test {
 protected:
  engine::SceneTree tree;
  engine::Viewport* viewport = tree.get_root()->add_child(std::make_unique<engine::Viewport>());
  gfx_test::RecordingRenderer renderer;
  // Made by the renderer, so it has to be declared after it. At 200 by 100, a uv step of 0.25 is
  // 50 pixels across.
  engine::Texture picture = renderer.create_texture(engine::Image(200, 100));

  TextureRect* texture_rect(TextureRect::Stretch stretch, Vec2 size) {
    auto* rect = viewport->add_child(std::make_unique<TextureRect>());
    rect->set_texture(picture);
    // Lets the rectangle be smaller than its picture; otherwise the picture's size would be its
    // minimum.
    rect->set_expand(true);
    rect->set_stretch(stretch);
    rect->set_position({10, 20});
    rect->set_size(size);
    return rect;
  }
  // Draws one frame and returns its single call. The reference lasts until the calls are next
  // cleared, so a test that compares two frames has to copy what it needs first.
  const gfx_test::RecordingRenderer::Call& only_call() {
    renderer.calls.clear();
    viewport->render(renderer);
    EXPECT_EQ(renderer.calls.size(), 1u);
    // The expectation above does not stop the test, so a blank call keeps front() valid.
    if (renderer.calls.empty()) renderer.calls.emplace_back();
    return renderer.calls.front();
  }
};

TEST_F(DrawablesTest, TextureRectStretchModes) {
  struct Case {
    TextureRect::Stretch stretch;
    Rect2 positions;
    Rect2 uvs;
  };
  // A 200 by 100 picture in a 400 by 400 rectangle at (10, 20).
  const Case cases[] = {
      {TextureRect::Stretch::SCALE, Rect2(10, 20, 400, 400), Rect2(0, 0, 1, 1)},
      {TextureRect::Stretch::KEEP, Rect2(10, 20, 200, 100), Rect2(0, 0, 1, 1)},
      {TextureRect::Stretch::KEEP_CENTERED, Rect2(110, 170, 200, 100), Rect2(0, 0, 1, 1)},
      {TextureRect::Stretch::KEEP_ASPECT_CENTERED, Rect2(10, 120, 400, 200), Rect2(0, 0, 1, 1)},
      // Covered: the picture is scaled to 400 high, only its middle 100 px of width show.
      {TextureRect::Stretch::KEEP_ASPECT_COVERED, Rect2(10, 20, 400, 400),
       Rect2(0.25f, 0, 0.5f, 1)},
  };
  for (const Case& c : cases) {
    // Names the stretch mode in the message of a failed check.
    SCOPED_TRACE(static_cast<int>(c.stretch));
    auto* rect = texture_rect(c.stretch, {400, 400});
    const Bounds b = bounds_of(only_call());
    expect_near(b.positions.position, c.positions.position);
    expect_near(b.positions.size, c.positions.size);
    expect_near(b.uvs.position, c.uvs.position);
    expect_near(b.uvs.size, c.uvs.size);
    // The step carries out the queued removal; without it the next case would draw this rectangle
    // as well.
    rect->queue_free();
    tree.step(0.0);
  }
}

TEST_F(DrawablesTest, TiledTextureRectCutsTheLastTilesInsteadOfSqueezing) {
  texture_rect(TextureRect::Stretch::TILE, {500, 150});
  const auto& call = only_call();
  EXPECT_EQ(call.vertices.size(), 4u * 3u * 2u);  // 3 columns (200, 200, 100) by 2 rows
  const auto& last = call.vertices.back();        // bottom-left corner of the last, cut tile
  // Two full columns put the last tile's left edge at 10 + 400 = 410, and its bottom is the
  // rectangle's own, 20 + 150 = 170.
  expect_near(last.position, {410, 170});
  const Bounds b = bounds_of(call);
  expect_near(b.positions.size, {500, 150});
  expect_near(b.uvs.size, {1, 1});
  // The cut column is 100 of 200 pixels wide, so its right edge must read u = 0.5. The bounds
  // cannot show this, because the full tiles already span 0 to 1.
  bool half_tile = false;
  for (const auto& v : call.vertices) half_tile |= std::abs(v.uv.x - 0.5f) < 1e-5f;
  EXPECT_TRUE(half_tile);
}

TEST_F(DrawablesTest, TextureRectNeedsItsPictureUnlessItExpands) {
  auto* rect = texture_rect(TextureRect::Stretch::SCALE, {10, 10});
  EXPECT_EQ(rect->get_combined_minimum_size(), Vec2());
  rect->set_expand(false);
  EXPECT_EQ(rect->get_combined_minimum_size(), Vec2(200, 100));
}

TEST_F(DrawablesTest, SpriteCentresOffsetsRegionsAndMirrors) {
  auto* sprite = viewport->add_child(std::make_unique<engine::Sprite>());
  sprite->set_texture(picture);
  sprite->set_position({300, 300});
  Bounds b = bounds_of(only_call());
  // Centring puts the middle of the picture on the position: 300 - 100 and 300 - 50.
  EXPECT_EQ(b.positions, Rect2(200, 250, 200, 100));

  sprite->set_centered(false);
  sprite->set_offset({5, 5});
  sprite->set_region(Rect2(50, 0, 100, 50));
  sprite->set_flip_h(true);
  // The region sets the size, not the whole picture, and with centring off the offset is the
  // top-left corner.
  EXPECT_EQ(sprite->get_rect(), Rect2(5, 5, 100, 50));
  const auto& call = only_call();
  b = bounds_of(call);
  EXPECT_EQ(b.positions, Rect2(305, 305, 100, 50));
  // The region in uvs: 50 / 200 = 0.25 across, 100 / 200 and 50 / 100 in size. Bounds are the same
  // mirrored or not, so the flip is checked at a corner: 0.25 + 0.5 = 0.75.
  expect_near(b.uvs.position, {0.25f, 0});
  expect_near(b.uvs.size, {0.5f, 0.5f});
  // Mirrored: the left corner takes the region's right edge.
  expect_near(call.vertices[0].position, {305, 305});
  EXPECT_NEAR(call.vertices[0].uv.x, 0.75f, 1e-5f);

  sprite->set_texture({});
  // Rendered by hand here, since only_call() would fail on a frame without calls.
  renderer.calls.clear();
  viewport->render(renderer);
  EXPECT_TRUE(renderer.calls.empty());  // nothing to show, nothing drawn
}

TEST_F(DrawablesTest, PanelFollowsChangesOfItsSizeStyleAndColour) {
  auto* panel = viewport->add_child(std::make_unique<engine::Panel>());
  panel->set_size({100, 50});
  panel->style().bg_color = engine::Color(1, 0, 0);
  EXPECT_EQ(bounds_of(only_call()).positions, Rect2(0, 0, 100, 50));

  // No setter runs for this change, so the panel has to notice the new colour when it draws.
  panel->style().bg_color = engine::Color(0, 1, 0);  // a style changed in place
  EXPECT_EQ(only_call().vertices.front().color, engine::Color(0, 1, 0));
  panel->set_size({300, 50});
  EXPECT_EQ(bounds_of(only_call()).positions, Rect2(0, 0, 300, 50));
  panel->set_modulate(engine::Color(1, 1, 1, 0.5f));  // opacity applies to the kept triangles
  EXPECT_EQ(only_call().vertices.front().color, engine::Color(0, 1, 0, 0.5f));
  // Back to full opacity: the modulate must not have been multiplied into the kept triangles for
  // good.
  panel->set_modulate(engine::WHITE);
  EXPECT_EQ(only_call().vertices.front().color, engine::Color(0, 1, 0));
}

// A disabled button without a box of its own for that state still looks disabled: its normal
// box greyed out. A disabled box of its own is drawn as given.
TEST_F(DrawablesTest, ADisabledButtonDrawsItsOwnDisabledBoxOrItsNormalBoxGreyed) {
  using Mode = engine::BaseButton::DrawMode;
  const engine::Color pink = engine::Color::from_rgba8(0xff, 0x69, 0xb4);
  auto* button = viewport->add_child(std::make_unique<engine::Button>());
  button->set_size({100, 50});
  engine::StyleBox normal;
  normal.bg_color = pink;
  button->set_style(Mode::NORMAL, normal);
  EXPECT_EQ(only_call().vertices.front().color, pink);

  button->set_disabled(true);
  // Copied, because the next frame clears the recorded calls. Equal channels are what make it
  // grey, whatever the exact shade.
  const engine::Color greyed = only_call().vertices.front().color;
  EXPECT_FLOAT_EQ(greyed.r, greyed.g);
  EXPECT_FLOAT_EQ(greyed.g, greyed.b);
  EXPECT_LT(greyed.r, 0.5f);  // dimmer than the pink's own brightness
  EXPECT_EQ(greyed.a, pink.a);

  engine::StyleBox own = normal;
  own.bg_color = engine::Color(0.2f, 0.3f, 0.4f);
  // From here the button has its own disabled box, so the greyed fallback has to be checked before
  // this.
  button->set_style(Mode::DISABLED, own);
  EXPECT_EQ(only_call().vertices.front().color, own.bg_color);
  // Enabling it again brings back the untouched normal box, which shows that greying did not alter
  // the stored style.
  button->set_disabled(false);
  EXPECT_EQ(only_call().vertices.front().color, pink);
}

}  // namespace
