// A cached PNG is read for its size at once and decoded only when first drawn: what it shows
// then is the file's picture, and a file gone before that draw shows nothing and logs once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/gfx/image.h"
#include "engine/gfx/sdl_renderer.h"
#include "engine/gfx/texture_cache.h"

namespace {

using engine::Color;
using engine::Image;

// Checks that a texture from TextureCache knows its size before it is drawn and reads its pixels
// only at the first draw. The fixture gives each test an empty folder and collects log lines
// through a sink, so a test can delete a file between get and draw and count the complaints. The
// separate PngSize test covers the size reading alone, on files that are text, missing or valid.
class DeferredTextureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::path(TEST_OUTPUT_DIR) / "deferred_texture_root";
    // Clears what an earlier run left, so a file exists only if this test saved it.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    engine::log_sink_set(
        [this](engine::LogLevel, std::string_view line) { lines_.emplace_back(line); });
  }
  // The sink captured this fixture, so it must be taken out before lines_ is destroyed.
  void TearDown() override { engine::log_sink_set({}); }

  std::filesystem::path root_;
  std::vector<std::string> lines_;
};

TEST_F(DeferredTextureTest, APictureIsDecodedWhenFirstDrawnAndShowsTheFile) {
  Image red(6, 3, Color(1, 0, 0));
  ASSERT_TRUE(red.save_png((root_ / "red.png").string()));
  // Width and height differ in these pictures, so swapping them would fail the size checks.
  ASSERT_TRUE(Image(5, 7, Color(0, 0, 1)).save_png((root_ / "gone.png").string()));
  EXPECT_EQ(Image::png_size_read((root_ / "red.png").string()), std::make_pair(6, 3));

  auto renderer = engine::SdlRenderer::create_software(16, 16);
  ASSERT_NE(renderer, nullptr);
  // Declared after the renderer it refers to, so the cache is destroyed first.
  engine::TextureCache cache(*renderer, root_.string());
  const engine::Texture texture = cache.get("red.png");
  const engine::Texture gone = cache.get("gone.png");
  EXPECT_EQ(gone.width(), 5);
  EXPECT_EQ(gone.height(), 7);

  // Removed before anything drew it: the draw finds no file, says so once, and shows nothing.
  std::filesystem::remove(root_ / "gone.png");
  renderer->clear(engine::BLACK);
  renderer->draw_texture_rect(gone, engine::Rect2(0, 0, 16, 16), {});
  renderer->draw_texture_rect(gone, engine::Rect2(0, 0, 16, 16), {});
  EXPECT_EQ(renderer->read_pixels().get_pixel(8, 8), engine::BLACK);
  // Two draws, one line: the failure is remembered rather than retried with a new message. The
  // assert also guards lines_[0] below.
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_NE(lines_[0].find("gone.png"), std::string::npos);

  renderer->draw_texture_rect(texture, engine::Rect2(0, 0, 16, 16), {});
  const Image shown = renderer->read_pixels();
  // The file has one colour, so stretching 6 by 3 over 16 by 16 blends nothing and an exact match
  // is fair.
  EXPECT_EQ(shown.get_pixel(8, 8), Color(1, 0, 0));
  EXPECT_EQ(lines_.size(), 1u);
}

TEST(PngSize, ReadsTheHeaderOfAPngAndNothingElse) {
  const std::filesystem::path folder = std::filesystem::path(TEST_OUTPUT_DIR) / "png_size";
  std::filesystem::create_directories(folder);
  const std::string text = (folder / "not_a_picture.png").string();
  std::FILE* file = std::fopen(text.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fputs("a text file that only calls itself a picture", file);
  // Closing writes out the buffered text, so the reader sees the full file.
  std::fclose(file);
  EXPECT_EQ(Image::png_size_read(text), std::nullopt);
  EXPECT_EQ(Image::png_size_read((folder / "none.png").string()), std::nullopt);
  ASSERT_TRUE(Image(1, 2).save_png((folder / "tiny.png").string()));
  EXPECT_EQ(Image::png_size_read((folder / "tiny.png").string()), std::make_pair(1, 2));
}

}  // namespace
