/*
 * Checks pictures from pixels in memory to textures on a renderer that only counts. Images are
 * resized, fitted to a width, and encoded or saved and read back. The cache tests write a real PNG
 * under the test output folder, then ask for it by path and collect the log lines in between. The
 * last test feeds the null renderer a known set of calls and compares its tallies.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/gfx/image.h"
#include "engine/gfx/null_renderer.h"
#include "engine/gfx/texture_cache.h"

namespace {

using engine::Color;
using engine::Image;

TEST(Image, HalvingAveragesEachTwoByTwoBlock) {
  Image image(4, 2);
  // The left block holds two white and two black opaque pixels, so its average is 0.5 grey with
  // alpha 1. The right block is left unset and must stay transparent.
  image.set_pixel(0, 0, Color(1, 1, 1, 1));
  image.set_pixel(1, 1, Color(1, 1, 1, 1));
  image.set_pixel(0, 1, Color(0, 0, 0, 1));
  image.set_pixel(1, 0, Color(0, 0, 0, 1));
  const Image half = image.resized(2, 1);
  ASSERT_EQ(half.width(), 2);
  EXPECT_NEAR(half.get_pixel(0, 0).r, 0.5f, 0.01f);
  EXPECT_NEAR(half.get_pixel(0, 0).a, 1.0f, 0.01f);
  EXPECT_EQ(half.get_pixel(1, 0), engine::TRANSPARENT);
  EXPECT_TRUE(image.resized(0, 3).empty());
}

TEST(Image, FitsScreenshotsTo1920Wide) {
  struct Case {
    int width, height, fitted_width, fitted_height;
  };
  // Wider pictures shrink in proportion and narrower ones are never enlarged. For 2561x1081 the
  // height is 1081 * 1920 / 2561 = 810.4, which must come out as 810.
  const Case cases[] = {{3840, 2160, 1920, 1080},
                        {1920, 1080, 1920, 1080},
                        {1280, 720, 1280, 720},
                        {2561, 1081, 1920, 810}};
  for (const Case& c : cases) {
    const Image fitted = Image(c.width, c.height).fitted_to_width(1920);
    EXPECT_EQ(fitted.width(), c.fitted_width);
    EXPECT_EQ(fitted.height(), c.fitted_height);
  }
}

TEST(Image, EncodesJpegAndRoundTripsPng) {
  Image image(64, 32, Color(0.9f, 0.2f, 0.1f, 1.0f));
  const std::vector<std::uint8_t> jpeg = image.encode_jpeg(85);
  ASSERT_GT(jpeg.size(), 100u);
  EXPECT_EQ(jpeg[0], 0xFF);
  EXPECT_EQ(jpeg[1], 0xD8);  // JPEG start-of-image marker
  EXPECT_TRUE(Image().encode_jpeg().empty());

  const std::string path = std::string(TEST_OUTPUT_DIR) + "/image_round_trip.png";
  image.set_pixel(3, 4, Color(0, 1, 0, 0.5f));
  ASSERT_TRUE(image.save_png(path));
  const auto loaded = Image::load_file(path);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->width(), 64);
  // Compares with what the image itself returns, not with the colour passed in: an alpha of 0.5
  // would be 127.5 in eight bits, so storing it may round.
  EXPECT_EQ(loaded->get_pixel(3, 4), image.get_pixel(3, 4));
  EXPECT_EQ(loaded->get_pixel(10, 10), image.get_pixel(10, 10));
}

class TextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::path(TEST_OUTPUT_DIR) / "texture_cache_root";
    std::filesystem::create_directories(root_ / "icons");
    Image(8, 4, engine::WHITE).save_png((root_ / "icons" / "coin.png").string());
    engine::log_sink_set(
        [this](engine::LogLevel, std::string_view line) { lines_.emplace_back(line); });
  }
  // The sink captures this fixture, so it has to be removed before the fixture is destroyed; a
  // later log line would otherwise write into a dead vector.
  void TearDown() override { engine::log_sink_set({}); }

  std::filesystem::path root_;
  std::vector<std::string> lines_;
};

TEST_F(TextureCacheTest, LoadsOncePerPathAndLogsAMissingPictureOnce) {
  engine::NullRenderer renderer;
  engine::TextureCache cache(renderer, root_.string());
  const engine::Texture coin = cache.get("icons/coin.png");
  EXPECT_EQ(coin.width(), 8);
  EXPECT_EQ(coin.height(), 4);
  EXPECT_EQ(cache.get("icons/coin.png"), coin);  // the same picture, not a new one

  // Asking twice shows that the failure is remembered: both calls give an empty texture, but only
  // one line reaches the log.
  EXPECT_TRUE(cache.get("icons/none.png").empty());
  EXPECT_TRUE(cache.get("icons/none.png").empty());
  EXPECT_TRUE(cache.has_failed("icons/none.png"));
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_NE(lines_[0].find("icons/none.png"), std::string::npos);

  cache.set_root("/nowhere");  // a changed root applies to pictures not yet loaded
  EXPECT_EQ(cache.get("icons/coin.png"), coin);
  EXPECT_TRUE(cache.get("icons/other.png").empty());
}

TEST(NullRenderer, CountsWhatWouldBeDrawnAndKeepsTargets) {
  engine::NullRenderer renderer({1280, 720});
  const engine::Texture target = renderer.create_render_target(300, 200);
  EXPECT_TRUE(target.is_render_target());
  renderer.set_target(target);
  EXPECT_EQ(renderer.output_size(), engine::Vec2(300, 200));
  renderer.draw_rect(engine::Rect2(0, 0, 10, 10), engine::WHITE);
  renderer.set_target({});
  EXPECT_EQ(renderer.output_size(), engine::Vec2(1280, 720));
  renderer.draw_polygon(std::vector<engine::Vec2>{{0, 0}, {5, 0}, {5, 5}}, engine::WHITE);
  renderer.draw_polygon(std::vector<engine::Vec2>{{0, 0}}, engine::WHITE);  // nothing to draw
  renderer.clear(engine::BLACK);
  renderer.present();
  const auto& stats = renderer.stats();
  // The rectangle gives 4 vertices and 2 triangles, the three-point polygon 3 and 1: together 7, 3
  // and two calls. Setting the target and going back to the window count as one switch each.
  EXPECT_EQ(stats.draw_calls, 2);
  EXPECT_EQ(stats.triangles, 3);
  EXPECT_EQ(stats.vertices, 7);
  EXPECT_EQ(stats.clears, 1);
  EXPECT_EQ(stats.presents, 1);
  EXPECT_EQ(stats.target_switches, 2);
  EXPECT_TRUE(renderer.read_pixels().empty());
}

}  // namespace
