#include "tools/assetgen/png_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/gfx/image.h"

namespace {

std::uint8_t byte_of(float v) {
  return static_cast<std::uint8_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f));
}

// The generator's files read back through the game's own loader, pixel for pixel: opaque
// colours, soft edges (half and faint alpha) and fully clear pixels, on an odd width so a row
// is no multiple of any word.
TEST(PngFile, TheGameReadsBackEveryPixelTheGeneratorWrote) {
  const int width = 7, height = 3;
  assetgen::Canvas canvas(width, height);
  const assetgen::Rgba looks[] = {{1.0f, 0.5f, 0.0f, 1.0f},
                                  {0.2f, 0.4f, 0.9f, 0.5f},
                                  {0.0f, 0.0f, 0.0f, 0.0f},
                                  {0.9f, 0.9f, 0.8f, 0.02f},
                                  {0.13f, 0.7f, 0.3f, 0.75f}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const assetgen::Rgba c = looks[(x + 2 * y) % 5];
      canvas.set_pixel(x, y, {c.r * c.a, c.g * c.a, c.b * c.a, c.a});
    }
  }
  const std::string path =
      (std::filesystem::path(TEST_OUTPUT_DIR) / "png_file_round_trip.png").string();
  ASSERT_TRUE(assetgen::save_png(canvas, path));
  const auto image = engine::Image::load_file(path);
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width(), width);
  ASSERT_EQ(image->height(), height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const assetgen::Rgba want = canvas.straight(x, y);
      const std::uint8_t* got = image->data() + y * image->pitch() + x * 4;
      SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
      EXPECT_EQ(got[3], byte_of(want.a));
      if (want.a <= 0.0f) continue;  // a clear pixel's colour is nobody's
      EXPECT_EQ(got[0], byte_of(want.r));
      EXPECT_EQ(got[1], byte_of(want.g));
      EXPECT_EQ(got[2], byte_of(want.b));
    }
  }
}

TEST(PngFile, AnUnwritablePathFails) {
  assetgen::Canvas canvas(2, 2);
  EXPECT_FALSE(assetgen::save_png(canvas, "/nonexistent-folder/picture.png"));
}

}  // namespace
