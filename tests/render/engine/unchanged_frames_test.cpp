// A window's renderer that skips unchanged frames: a frame that would show what the last shown
// one did is neither drawn nor presented; any change, a new picture in an old one's place, or
// a redraw request has it drawn; what the window shows is always the last frame asked for.
#include <gtest/gtest.h>

#include <memory>

#include "engine/gfx/image.h"
#include "engine/gfx/sdl_renderer.h"
#include "engine/window/window.h"
#include "offscreen_window.h"

namespace {

using engine::Color;
using engine::Image;

class UnchangedFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    window = render_test::offscreen_window(64, 64);
    ASSERT_NE(window, nullptr);
    renderer = &window->sdl_renderer();
    renderer->set_canvas_transform({});
    renderer->set_unchanged_frames_skipped(true);
  }

  // One frame: black, then `color` over the left half, or the texture over all of it.
  void frame(const Color& color, const engine::Texture& texture = {}) {
    renderer->clear(engine::BLACK);
    if (texture.empty()) {
      renderer->draw_rect(engine::Rect2(0, 0, 32, 64), color);
    } else {
      renderer->draw_texture_rect(texture, engine::Rect2(0, 0, 64, 64), {});
    }
    renderer->present();
  }
  Color shown(int x, int y) { return renderer->read_pixels().get_pixel(x, y); }

  std::unique_ptr<engine::Window> window;
  engine::SdlRenderer* renderer = nullptr;
};

TEST_F(UnchangedFrames, OnlyAFrameThatShowsSomethingNewIsDrawn) {
  ASSERT_TRUE(renderer->is_skipping_unchanged_frames());
  frame(Color(1, 0, 0));
  frame(Color(1, 0, 0));
  EXPECT_EQ(renderer->frames_skipped(), 1);
  EXPECT_EQ(shown(8, 8), Color(1, 0, 0));
  EXPECT_EQ(shown(48, 8), engine::BLACK);

  frame(Color(0, 1, 0));
  EXPECT_EQ(renderer->frames_skipped(), 1);
  EXPECT_EQ(shown(8, 8), Color(0, 1, 0));
  EXPECT_EQ(renderer->stats().presents, 3);  // every frame counts, drawn or not

  // Asked for (the window was uncovered): drawn though nothing changed.
  frame(Color(0, 1, 0));
  EXPECT_EQ(renderer->frames_skipped(), 2);
  renderer->redraw_request();
  frame(Color(0, 1, 0));
  EXPECT_EQ(renderer->frames_skipped(), 2);
}

TEST_F(UnchangedFrames, ANewPictureInTheOldOnesPlaceIsDrawn) {
  engine::Texture picture = renderer->create_texture(Image(4, 4, Color(1, 0, 0)));
  frame({}, picture);
  // The old picture goes; the new one, of the same size, is drawn the same way.
  picture = renderer->create_texture(Image(4, 4, Color(0, 0, 1)));
  frame({}, picture);
  EXPECT_EQ(renderer->frames_skipped(), 0);
  EXPECT_EQ(shown(40, 40), Color(0, 0, 1));
  frame({}, picture);
  EXPECT_EQ(renderer->frames_skipped(), 1);
}

TEST_F(UnchangedFrames, TurnedOffEveryFrameIsDrawnAgain) {
  renderer->set_unchanged_frames_skipped(false);
  frame(Color(1, 0, 0));
  frame(Color(1, 0, 0));
  EXPECT_EQ(renderer->frames_skipped(), 0);
  EXPECT_EQ(shown(8, 8), Color(1, 0, 0));
}

}  // namespace
