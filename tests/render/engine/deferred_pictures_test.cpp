// A window that skips unchanged frames makes a frame's new pictures when it plays the frame,
// decoding them side by side; what it shows must be what a window drawing at once shows,
// including a picture whose file cannot be read (it draws nothing).
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/gfx/image.h"
#include "engine/gfx/sdl_renderer.h"
#include "engine/window/window.h"
#include "offscreen_window.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Rect2;

constexpr int kWidth = 48, kHeight = 32;

std::string picture_file(int index) {
  Image image(6, 6);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      image.set_pixel(
          x, y,
          Color(0.15f * x, 0.1f * y + 0.2f * index, 0.9f - 0.3f * index, y == 5 ? 0.5f : 1.0f));
    }
  }
  const std::string path = (std::filesystem::path(TEST_OUTPUT_DIR) /
                            ("deferred_picture_" + std::to_string(index) + ".png"))
                               .string();
  EXPECT_TRUE(image.save_png(path));
  return path;
}

Image frame_drawn(bool skipping, const std::vector<std::string>& files) {
  auto window = render_test::offscreen_window(kWidth, kHeight);
  engine::SdlRenderer& renderer = window->sdl_renderer();
  renderer.set_canvas_transform({});
  renderer.set_unchanged_frames_skipped(skipping);
  std::vector<engine::Texture> pictures;
  for (const std::string& file : files) {
    pictures.push_back(renderer.create_texture_deferred(
        6, 6, [file]() -> std::optional<Image> { return Image::load_png_file(file); }));
  }
  renderer.clear(Color(0.1f, 0.1f, 0.2f));
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const float x = 2.0f + 11.0f * static_cast<float>(i);
    renderer.draw_texture_rect(pictures[i], Rect2(x, 4, 9, 9), {});
    renderer.draw_texture_rect(pictures[i], Rect2(x, 18, 6, 6), {});  // again, smaller
  }
  renderer.present();
  return renderer.read_pixels();
}

TEST(DeferredPictures, DecodedSideBySideTheyShowWhatDrawingAtOnceShows) {
  std::vector<std::string> files = {picture_file(0), picture_file(1), picture_file(2)};
  files.push_back((std::filesystem::path(TEST_OUTPUT_DIR) / "no_such_picture.png").string());
  const Image at_once = frame_drawn(false, files);
  const Image side_by_side = frame_drawn(true, files);
  ASSERT_EQ(side_by_side.width(), at_once.width());
  ASSERT_EQ(side_by_side.height(), at_once.height());
  const std::size_t bytes = static_cast<std::size_t>(at_once.pitch()) * at_once.height();
  EXPECT_EQ(std::vector<std::uint8_t>(side_by_side.data(), side_by_side.data() + bytes),
            std::vector<std::uint8_t>(at_once.data(), at_once.data() + bytes));
  // The unreadable picture's place shows the backdrop.
  EXPECT_EQ(side_by_side.get_pixel(3 * 11 + 6, 8), Color::from_rgba8(26, 26, 51, 255));
}

TEST(DeferredPictures, OnlyPicturesAskedForBeforeTheFirstFrameDecodeUndrawn) {
  std::atomic<int> early_loads{0}, late_loads{0};
  {
    auto window = render_test::offscreen_window(kWidth, kHeight);
    engine::SdlRenderer& renderer = window->sdl_renderer();
    renderer.set_unchanged_frames_skipped(true);
    // The first screen's picture starts decoding at once, drawn or not.
    const engine::Texture early = renderer.create_texture_deferred(2, 2, [&early_loads] {
      ++early_loads;
      return std::optional<Image>(Image(2, 2));
    });
    renderer.clear(Color(0.1f, 0.1f, 0.2f));
    renderer.present();
    // Later ones wait for a frame that draws them.
    const engine::Texture late = renderer.create_texture_deferred(2, 2, [&late_loads] {
      ++late_loads;
      return std::optional<Image>(Image(2, 2));
    });
    renderer.clear(Color(0.1f, 0.1f, 0.2f));
    renderer.present();
  }  // a decoding under way ends before its texture goes
  EXPECT_EQ(early_loads, 1);
  EXPECT_EQ(late_loads, 0);
}

}  // namespace
