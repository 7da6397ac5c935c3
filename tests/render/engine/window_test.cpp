/*
 * Exercises a real window created off screen: its geometry and limits, centring and fullscreen,
 * and the mapping between window pixels and canvas units. Each test makes its own window, so sizes
 * and positions set in one don't reach the next. Setters are checked by reading the value back,
 * including input they refuse or clamp.
 */
#include "engine/window/window.h"
#include "offscreen_window.h"

#include <gtest/gtest.h>

#include "engine/gfx/image.h"
#include "engine/gfx/renderer.h"

namespace {

using engine::Vec2i;

TEST(Window, SizePositionMinimumAndScreensAnswerBack) {
  auto window = render_test::offscreen_window(1280, 720);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->get_size(), (Vec2i{1280, 720}));
  EXPECT_FALSE(window->is_fullscreen());
  EXPECT_FALSE(window->is_embedded());

  window->set_min_size({1280, 720});
  EXPECT_EQ(window->get_min_size(), (Vec2i{1280, 720}));
  window->set_size({1600, 900});
  EXPECT_EQ(window->get_size(), (Vec2i{1600, 900}));
  window->set_size({0, 0});  // refused, not a zero-sized window
  EXPECT_EQ(window->get_size(), (Vec2i{1600, 900}));
  window->set_position({40, 30});
  EXPECT_EQ(window->get_position(), (Vec2i{40, 30}));

  ASSERT_GE(window->get_screen_count(), 1);
  const int screen = window->get_current_screen();
  EXPECT_GE(screen, 0);
  EXPECT_LT(screen, window->get_screen_count());
  // Screen indices run from 0 to count - 1, so the count itself is the first index out of range.
  // Such an index gives zeros, as -1 does below.
  EXPECT_EQ(window->get_screen_size(window->get_screen_count()), (Vec2i{0, 0}));  // no such screen
  EXPECT_EQ(window->get_screen_size(-1), (Vec2i{0, 0}));
  EXPECT_EQ(window->get_screen_position(-1), (Vec2i{0, 0}));

  window->set_max_fps(30);
  EXPECT_EQ(window->get_max_fps(), 30);
  // A negative limit is stored as 0, not kept or ignored: the earlier 30 is gone too.
  window->set_max_fps(-5);
  EXPECT_EQ(window->get_max_fps(), 0);
}

TEST(Window, CentresOnItsScreenAndGoesFullscreenAndBack) {
  auto window = render_test::offscreen_window(800, 600);
  ASSERT_NE(window, nullptr);
  const engine::Vec2i screen = window->get_screen_size(window->get_current_screen());
  ASSERT_GT(screen.x, 0);
  window->set_position({0, 0});
  const engine::Vec2i corner = window->get_screen_position(window->get_current_screen());
  window->center();
  // The free space is halved on each axis and added to the screen's corner, which needn't be at
  // the origin. On a 1920x1080 screen at (0, 0), an 800x600 window lands at (560, 240).
  EXPECT_EQ(window->get_position(),
            (Vec2i{corner.x + (screen.x - 800) / 2, corner.y + (screen.y - 600) / 2}));

  window->set_fullscreen(true);
  EXPECT_TRUE(window->is_fullscreen());
  window->set_fullscreen(false);
  EXPECT_FALSE(window->is_fullscreen());
  // Leaving fullscreen has to bring back the windowed size, not keep the screen's.
  EXPECT_EQ(window->get_size(), (Vec2i{800, 600}));
}

TEST(Window, CanvasIs1080HighAndPointerPositionsMapOntoIt) {
  auto window = render_test::offscreen_window(1280, 720);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->get_canvas_size(), engine::Vec2(1920, 1080));
  // The canvas is 1.5 times the window on both axes (1920 / 1280), so 640 becomes 960 and 360
  // becomes 540.
  const engine::Vec2 middle = window->window_to_canvas({640, 360});
  EXPECT_NEAR(middle.x, 960.0f, 1e-3f);
  EXPECT_NEAR(middle.y, 540.0f, 1e-3f);
  // The renderer starts with the mapping, so a canvas-sized rectangle fills the window.
  engine::Renderer& renderer = window->renderer();
  renderer.clear(engine::BLACK);
  renderer.draw_rect(engine::Rect2(0, 0, 1920, 1080), engine::WHITE);
  const engine::Image picture = renderer.read_pixels();
  ASSERT_EQ(picture.width(), 1280);
  // Pixels count from 0, so this is the last one of a 1280x720 picture. With the corner below it
  // shows the rectangle reaching both ends.
  EXPECT_EQ(picture.get_pixel(1279, 719), engine::WHITE);
  EXPECT_EQ(picture.get_pixel(0, 0), engine::WHITE);
}

}  // namespace
