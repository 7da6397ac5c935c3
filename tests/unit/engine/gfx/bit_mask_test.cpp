// Tracing the opaque pixels of a picture into outlines, simplifying them, and testing points.
#include "engine/gfx/bit_mask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/gfx/image.h"

namespace engine {
namespace {

// A mask drawn as rows of text: '#' set, anything else clear.
BitMask mask_of(const std::vector<std::string>& rows) {
  BitMask mask(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width(); ++x) mask.set_bit(x, y, rows[y][x] == '#');
  }
  return mask;
}

float area_of(const std::vector<Vec2>& polygon) {
  float twice = 0.0f;
  for (std::size_t i = 0; i < polygon.size(); ++i)
    twice += polygon[i].cross(polygon[(i + 1) % polygon.size()]);
  return std::abs(twice) * 0.5f;
}

TEST(BitMaskTest, FromAlphaSetsOnlyPixelsAboveTheThreshold) {
  Image image(3, 1, TRANSPARENT);
  image.set_pixel(0, 0, Color(1, 1, 1, 0.09f));  // below the threshold: clear
  image.set_pixel(1, 0, Color(1, 1, 1, 0.12f));
  image.set_pixel(2, 0, Color(0, 0, 0, 1.0f));
  const BitMask mask = BitMask::from_alpha(image, 0.1f);
  EXPECT_FALSE(mask.get_bit(0, 0));
  EXPECT_TRUE(mask.get_bit(1, 0));
  EXPECT_TRUE(mask.get_bit(2, 0));
  EXPECT_FALSE(mask.get_bit(3, 0));  // outside reads clear
  EXPECT_EQ(mask.true_count(), 2);
}

TEST(BitMaskTest, ARectangleTracesToItsFourCorners) {
  const BitMask mask = mask_of({"......", ".####.", ".####.", "......"});
  const auto polygons = mask.opaque_to_polygons(0.0f);
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(polygons[0].size(), 4u);
  EXPECT_FLOAT_EQ(area_of(polygons[0]), 8.0f);
  EXPECT_TRUE(polygon_has_point(polygons[0], {2.5f, 1.5f}));
  EXPECT_FALSE(polygon_has_point(polygons[0], {0.5f, 0.5f}));
}

TEST(BitMaskTest, EachAreaGetsItsOuterOutlineWithHolesFilled) {
  const BitMask mask = mask_of({
      "#####...#", "#...#....", "#####....", ".........", "##.......",
      ".##......",  // an L-ish area touching the one above only at a corner
  });
  const auto polygons = mask.opaque_to_polygons(0.0f);
  ASSERT_EQ(polygons.size(), 3u);                // the ring, the lone pixel, the bottom area
  EXPECT_FLOAT_EQ(area_of(polygons[0]), 15.0f);  // the ring with its hole filled
  EXPECT_TRUE(polygon_has_point(polygons[0], {2.5f, 1.5f}));
  EXPECT_FLOAT_EQ(area_of(polygons[1]), 1.0f);
  EXPECT_FLOAT_EQ(area_of(polygons[2]), 4.0f);
}

TEST(BitMaskTest, DiagonalNeighboursAreSeparateAreas) {
  const auto polygons = mask_of({"#.", ".#"}).opaque_to_polygons(0.0f);
  ASSERT_EQ(polygons.size(), 2u);
  EXPECT_FLOAT_EQ(area_of(polygons[0]), 1.0f);
  EXPECT_FLOAT_EQ(area_of(polygons[1]), 1.0f);
}

TEST(BitMaskTest, AStaircaseSimplifiesWithinTheTolerance) {
  // A triangle of 40 rows: its slanted side is a staircase of 40 steps.
  std::vector<std::string> rows;
  for (int y = 0; y < 40; ++y) rows.push_back(std::string(y + 1, '#') + std::string(40 - y, '.'));
  const BitMask mask = mask_of(rows);
  const auto exact = mask.opaque_to_polygons(0.0f);
  const auto coarse = mask.opaque_to_polygons(5.0f);
  ASSERT_EQ(exact.size(), 1u);
  ASSERT_EQ(coarse.size(), 1u);
  EXPECT_GT(exact[0].size(), 70u);
  EXPECT_LE(coarse[0].size(), 6u);
  // The simplified outline still covers nearly the same area.
  EXPECT_NEAR(area_of(coarse[0]), area_of(exact[0]), 0.1f * area_of(exact[0]));
  EXPECT_TRUE(polygon_has_point(coarse[0], {5.0f, 30.0f}));
  EXPECT_FALSE(polygon_has_point(coarse[0], {35.0f, 5.0f}));
}

TEST(BitMaskTest, EmptyAndTinyMasksGiveNoPolygons) {
  EXPECT_TRUE(BitMask().opaque_to_polygons(5.0f).empty());
  EXPECT_TRUE(mask_of({"...", "..."}).opaque_to_polygons(5.0f).empty());
  EXPECT_FALSE(polygon_has_point({{0, 0}, {1, 1}}, {0.5f, 0.5f}));  // not a polygon
}

}  // namespace
}  // namespace engine
