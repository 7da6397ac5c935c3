#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/gfx/shapes.h"
#include "engine/gfx/style_box.h"

namespace {

using engine::Color;
using engine::Mesh;
using engine::Rect2;
using engine::StyleBox;
using engine::Vec2;

// Area covered by the mesh's triangles whose three vertices pass `keep`.
template <class Keep>
float covered_area(const Mesh& mesh, Keep keep) {
  float area = 0.0f;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const auto& a = mesh.vertices[mesh.indices[i]];
    const auto& b = mesh.vertices[mesh.indices[i + 1]];
    const auto& c = mesh.vertices[mesh.indices[i + 2]];
    if (!keep(a) || !keep(b) || !keep(c)) continue;
    area += std::abs((b.position - a.position).cross(c.position - a.position)) * 0.5f;
  }
  return area;
}
float covered_area(const Mesh& mesh) {
  return covered_area(mesh, [](const engine::Vertex&) { return true; });
}

TEST(RoundedRect, OutlineStaysInsideAndShrinksRadiiThatDoNotFit) {
  const Rect2 rect(10, 20, 100, 40);
  // 30 + 30 > 40 on the short sides: both radii shrink to 20, a stadium.
  const auto outline = engine::rounded_rect_outline(rect, {30, 30, 30, 30}, 8);
  ASSERT_EQ(outline.size(), 4u * 9u);
  for (Vec2 p : outline) {
    EXPECT_GE(p.x, 10 - 1e-3f);
    EXPECT_LE(p.x, 110 + 1e-3f);
    EXPECT_GE(p.y, 20 - 1e-3f);
    EXPECT_LE(p.y, 60 + 1e-3f);
  }
  EXPECT_NEAR(outline.front().x, 10.0f, 1e-3f);            // top-left arc starts on the left side
  EXPECT_NEAR(outline.front().y, 40.0f, 1e-3f);            // at the shrunk radius, 20 down
  EXPECT_GT(engine::polygon_signed_area2(outline), 0.0f);  // clockwise on screen
}

TEST(Panel, FillBorderAndShadowCoverWhatTheyShould) {
  const Rect2 rect(0, 0, 200, 100);
  const Color fill(0.2f, 0.4f, 0.9f), border(0.1f, 0.1f, 0.3f);
  StyleBox style;
  style.bg_color = fill;
  style.border_color = border;
  style.set_border_width_all(4);
  Mesh mesh;
  engine::append_panel(mesh, rect, style);
  auto is = [](Color c) { return [c](const engine::Vertex& v) { return v.color == c; }; };
  EXPECT_NEAR(covered_area(mesh, is(fill)), 192.0f * 92.0f, 1.0f);
  EXPECT_NEAR(covered_area(mesh, is(border)), 200.0f * 100.0f - 192.0f * 92.0f, 1.0f);

  // Rounded corners take away (4 - pi) r^2 in all; the fill follows the inner radius.
  style.set_border_width_all(0);
  style.set_corner_radius_all(20);
  style.corner_detail = 64;
  mesh.clear();
  engine::append_panel(mesh, rect, style);
  EXPECT_NEAR(covered_area(mesh), 200.0f * 100.0f - (4.0f - std::numbers::pi_v<float>)*400.0f,
              2.0f);

  // A shadow adds a soft band that fades to transparent at its outer edge, under the panel.
  style.shadow_size = 10;
  style.shadow_offset = {0, 6};
  mesh.clear();
  engine::append_panel(mesh, rect, style);
  float lowest_transparent = 0.0f;
  for (const auto& v : mesh.vertices) {
    if (v.color.a == 0.0f) lowest_transparent = std::max(lowest_transparent, v.position.y);
  }
  EXPECT_NEAR(lowest_transparent, 100.0f + 6.0f + 10.0f, 1e-3f);
  EXPECT_EQ(mesh.vertices.back().color, fill);  // the panel's own fill is drawn last
}

TEST(Panel, NoCentreDrawsTheBorderAlone) {
  StyleBox style;
  style.draw_center = false;
  style.set_border_width_all(2);
  Mesh mesh;
  engine::append_panel(mesh, Rect2(0, 0, 50, 50), style);
  EXPECT_NEAR(covered_area(mesh), 50.0f * 50.0f - 46.0f * 46.0f, 0.5f);
}

TEST(Polygon, TriangulatesConcaveOutlinesOfEitherWinding) {
  // An L shape: area 3 squares of 10 by 10.
  std::vector<Vec2> shape = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "clockwise" : "counter-clockwise");
    Mesh mesh;
    engine::append_polygon(mesh, shape, engine::WHITE);
    EXPECT_EQ(mesh.triangle_count(), 4);
    EXPECT_NEAR(covered_area(mesh), 300.0f, 1e-3f);
    std::reverse(shape.begin(), shape.end());
  }
  Mesh too_few;
  engine::append_polygon(too_few, std::vector<Vec2>{{0, 0}, {1, 1}}, engine::WHITE);
  EXPECT_TRUE(too_few.empty());
}

TEST(Polyline, CoversLengthTimesWidthAndMitresCorners) {
  Mesh straight;
  engine::append_polyline(straight, std::vector<Vec2>{{0, 0}, {50, 0}, {100, 0}}, 6, engine::WHITE);
  EXPECT_NEAR(covered_area(straight), 600.0f, 1e-2f);

  // A right angle: the mitre puts the outer corner at (half, -half) from the joint.
  Mesh corner;
  engine::append_polyline(corner, std::vector<Vec2>{{0, 0}, {100, 0}, {100, 100}}, 10,
                          engine::WHITE);
  bool mitred = false;
  for (const auto& v : corner.vertices)
    mitred |= std::abs(v.position.x - 105) < 1e-3f && std::abs(v.position.y + 5) < 1e-3f;
  EXPECT_TRUE(mitred);

  Mesh closed;
  engine::append_polyline(closed, std::vector<Vec2>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 2,
                          engine::WHITE, true);
  EXPECT_NEAR(covered_area(closed), 12.0f * 12.0f - 8.0f * 8.0f, 1e-2f);
}

}  // namespace
