// The rounded rectangle the wobbling decorations draw.
#include <gtest/gtest.h>

#include <vector>

#include "views/decor/wobble.h"

namespace {

// Builds outlines of rectangles centred on the origin and compares points, picked by index, with
// positions worked out by hand. corners_of lists the corners clockwise from the top left with y
// down, and rounded_outline gets the same size next to them. The indices rest on one layout: a
// start point on the top edge, then seven points for each of the four arcs.
Corners corners_of(engine::Vec2 size) {
  const engine::Vec2 h = size * 0.5f;
  return {engine::Vec2(-h.x, -h.y), engine::Vec2(h.x, -h.y), engine::Vec2(h.x, h.y),
          engine::Vec2(-h.x, h.y)};
}

void expect_near(engine::Vec2 actual, engine::Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

TEST(RoundedOutline, RunsClockwiseFromTheTopEdgeThroughFourArcs) {
  const engine::Vec2 size{200, 100};
  const std::vector<engine::Vec2> points = rounded_outline(corners_of(size), size, 20.0f, 6);
  // Six steps make seven points per arc, both ends included: 1 + 4 * 7 = 29, so the last index is
  // 28. The assertion stops the test before a shorter result is indexed.
  ASSERT_EQ(points.size(), 1u + 4u * 7u);
  expect_near(points[0], {-80, -50}, "top-left corner moved right by the radius");
  // Each arc begins where the straight edge before it ends, and ends where the next begins.
  expect_near(points[1], {80, -50}, "top right arc, from the top edge");
  expect_near(points[7], {100, -30}, "top right arc, to the right edge");
  expect_near(points[8], {100, 30}, "bottom right arc");
  expect_near(points[14], {80, 50}, "bottom right arc end");
  expect_near(points[15], {-80, 50}, "bottom left arc");
  expect_near(points[21], {-100, 30}, "bottom left arc end");
  expect_near(points[22], {-100, -30}, "top left arc");
  expect_near(points[28], {-80, -50}, "top left arc closes on the first point");
  // Clockwise on the screen (y down): the signed area is positive.
  double area = 0.0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The modulo pairs the last point with the first, which closes the loop.
    area += points[i].cross(points[(i + 1) % points.size()]);
  }
  EXPECT_GT(area, 0.0);
}

TEST(RoundedOutline, ALowRectangleGetsArcsOfHalfItsHeightThatMeetItsEdges) {
  const engine::Vec2 size{200, 30};
  const std::vector<engine::Vec2> points = rounded_outline(corners_of(size), size, 20.0f, 6);
  // The radius of 20 is cut to half the height, 30 / 2 = 15, so the top edge starts at -100 + 15 =
  // -85.
  expect_near(points[0], {-85, -15}, "top edge starts 15 in");
  expect_near(points[7], {100, 0}, "the right arcs meet halfway down");
  expect_near(points[8], {100, 0}, "");
  expect_near(points[14], {85, 15}, "bottom edge");
  for (const engine::Vec2& point : points) {
    EXPECT_LE(std::abs(point.y), 15.0f + 1e-3f);
    EXPECT_LE(std::abs(point.x), 100.0f + 1e-3f);
  }
}

}  // namespace
