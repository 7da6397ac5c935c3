/*
 * Renders a small scene off screen through a window's renderer and checks both the picture and the
 * state the renderer is left in. The window is cleared to blue first, the scene is captured larger
 * than the window, and the window's own pixels are read back last. That order matters, because
 * blue surviving at the end shows the capture drew elsewhere.
 */
#include "engine/canvas/screenshot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/canvas/color_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/null_renderer.h"
#include "engine/gfx/renderer.h"
#include "engine/scene/scene_tree.h"
#include "offscreen_window.h"

namespace {

using engine::Color;
using engine::Image;

TEST(Screenshot, CapturesTheViewAtAnySizeAndLeavesTheWindowAlone) {
  auto window = render_test::offscreen_window(960, 540);
  ASSERT_NE(window, nullptr);
  engine::Renderer& renderer = window->renderer();
  engine::SceneTree tree;
  auto* viewport = tree.get_root()->add_child(std::make_unique<engine::Viewport>());
  viewport->set_size(window->get_canvas_size());
  auto* left = viewport->add_child(std::make_unique<engine::ColorRect>());
  left->set_color(Color(1, 0, 0));
  left->set_size({960, 1080});  // the left half of the canvas

  renderer.clear(Color(0, 0, 1));  // what the window shows before and after
  const Image big = engine::capture_view(*viewport, renderer, {3840, 2160});
  ASSERT_EQ(big.width(), 3840);
  ASSERT_EQ(big.height(), 2160);
  EXPECT_EQ(big.get_pixel(100, 100), Color(1, 0, 0));
  // Canvas to picture is a factor of 2 here, so x 3000 is canvas x 1500, past the red edge at 960.
  // Black rather than blue means the capture starts from its own background.
  EXPECT_EQ(big.get_pixel(3000, 100), engine::BLACK);

  // What the feedback form sends: at most 1920 wide, as JPEG.
  const Image sent = big.fitted_to_width(1920);
  EXPECT_EQ(sent.width(), 1920);
  EXPECT_EQ(sent.height(), 1080);
  EXPECT_GT(sent.encode_jpeg().size(), 1000u);
  sent.save_png(std::string(TEST_OUTPUT_DIR) + "/screenshot.png");

  const Image shown = renderer.read_pixels();
  EXPECT_EQ(shown.width(), 960);
  EXPECT_EQ(shown.get_pixel(10, 10), Color(0, 0, 1));
  // An empty target means drawing goes to the window again.
  EXPECT_TRUE(renderer.get_target().empty());

  engine::NullRenderer headless;
  EXPECT_TRUE(engine::capture_view(*viewport, headless, {1920, 1080}).empty());
}

}  // namespace
