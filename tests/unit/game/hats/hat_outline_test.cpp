// A hat picture's outline in the view: the collision polygons moved by the picture's
// placement, the spark points along them and the way the sparks fly.
#include "views/hats/hat_outline.h"

#include <gtest/gtest.h>

#include <numbers>

#include "engine/gfx/bit_mask.h"

namespace {

using engine::Vec2;

TEST(HatOutlineTest, OutlinePointsAreSpacedAlongEveryEdgeOfTheLoop) {
  struct Case {
    const char* what;
    std::vector<Vec2> polygon;
    std::vector<Vec2> points;
  };
  const Case cases[] = {
      {"none for a single point", {{1, 1}}, {}},
      // Two points: the edge there and the closing edge back.
      {"a 12 px segment", {{0, 0}, {12, 0}}, {{0, 0}, {6, 0}, {12, 0}, {6, 0}}},
      // 13 px needs 3 steps of 13/3.
      {"an uneven edge",
       {{0, 0}, {13, 0}},
       {{0, 0}, {13.0f / 3, 0}, {26.0f / 3, 0}, {13, 0}, {26.0f / 3, 0}, {13.0f / 3, 0}}},
      // Edges shorter than the spacing still give their start.
      {"a tiny triangle", {{0, 0}, {2, 0}, {0, 2}}, {{0, 0}, {2, 0}, {0, 2}}},
  };
  for (const Case& c : cases) {
    const auto points = sample_polygon_outline(c.polygon);
    ASSERT_EQ(points.size(), c.points.size()) << c.what;
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(points[i].x, c.points[i].x, 1e-4f) << c.what << " " << i;
      EXPECT_NEAR(points[i].y, c.points[i].y, 1e-4f) << c.what << " " << i;
    }
  }
  EXPECT_EQ(sample_polygon_outline({{0, 0}, {12, 0}}, 3.0f).size(), 8u);
}

TEST(HatOutlineTest, SparksFlyAwayFromTheViewsOrigin) {
  const auto emission = outline_emission_points({{10, 0}, {0, -4}, {0, 0}});
  ASSERT_EQ(emission.size(), 3u);
  EXPECT_EQ(emission[0].normal, Vec2(1, 0));
  EXPECT_EQ(emission[1].normal, Vec2(0, -1));
  EXPECT_EQ(emission[2].normal, Vec2(0, -1));  // the origin itself: straight up
  EXPECT_EQ(emission[0].position, Vec2(10, 0));
}

TEST(HatOutlineTest, CollisionFollowsThePicturesCentringOffsetAndTransform) {
  engine::BitMask mask(4, 4);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) mask.set_bit(x, y, true);  // the top-left quarter
  HatImagePlacement placement;
  placement.size = {4, 4};
  placement.centered = true;
  placement.offset = {1, 0};
  auto polygons = hat_collision_polygons(mask, 0.0f, placement);
  ASSERT_EQ(polygons.size(), 1u);
  // Pixels (0..2, 0..2) minus half the picture, plus the offset: x from -1 to 1, y from -2 to 0.
  for (const Vec2 point : polygons[0]) {
    EXPECT_TRUE(point.x == -1.0f || point.x == 1.0f);
    EXPECT_TRUE(point.y == -2.0f || point.y == 0.0f);
  }

  placement.centered = false;
  placement.offset = {};
  placement.transform = engine::Transform2D::make({100, 0}, 0.0f, {2, 2});
  polygons = hat_collision_polygons(mask, 0.0f, placement);
  ASSERT_EQ(polygons.size(), 1u);
  for (const Vec2 point : polygons[0]) {
    EXPECT_TRUE(point.x == 100.0f || point.x == 104.0f);
    EXPECT_TRUE(point.y == 0.0f || point.y == 4.0f);
  }
}

}  // namespace
