/*
 * Three stateless steps that feed one another: a mask becomes polygons placed in the view, a
 * polygon becomes evenly spaced points, and points become spark starts with directions.
 */
#include "views/hats/hat_outline.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/bit_mask.h"

std::vector<std::vector<engine::Vec2>> hat_collision_polygons(const engine::BitMask& mask,
                                                              float lod,
                                                              const HatImagePlacement& placement) {
  std::vector<std::vector<engine::Vec2>> polygons = mask.opaque_to_polygons(lod);
  // The shift is in picture pixels and is added before the transform, so scale and rotation act on
  // the centred picture. A centred 100 by 80 picture without an offset moves pixel (0, 0) to (-50,
  // -40) first.
  const engine::Vec2 shift =
      (placement.centered ? placement.size * -0.5f : engine::Vec2{}) + placement.offset;
  for (auto& polygon : polygons) {
    for (engine::Vec2& point : polygon) point = placement.transform.xform(point + shift);
  }
  return polygons;
}

std::vector<engine::Vec2> sample_polygon_outline(const std::vector<engine::Vec2>& polygon,
                                                 float spacing) {
  std::vector<engine::Vec2> points;
  if (polygon.size() < 2) return points;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const engine::Vec2 from = polygon[i];
    const engine::Vec2 to = polygon[(i + 1) % polygon.size()];
    // Rounding up keeps neighbours at most `spacing` apart: an edge of 20 at spacing 6 gets 4
    // steps of 5. A spacing of zero or less yields the corners alone.
    const int steps = spacing > 0.0f
                          ? std::max(1, static_cast<int>(std::ceil((to - from).length() / spacing)))
                          : 1;
    for (int step = 0; step < steps; ++step) {
      points.push_back(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    }
  }
  return points;
}

std::vector<engine::EmissionPoint> outline_emission_points(
    const std::vector<engine::Vec2>& points) {
  std::vector<engine::EmissionPoint> emission;
  emission.reserve(points.size());
  for (const engine::Vec2 point : points) {
    // A zero vector has no direction to normalise.
    const engine::Vec2 normal =
        point == engine::Vec2{} ? engine::Vec2{0.0f, -1.0f} : point.normalized();
    emission.push_back({point, normal});
  }
  return emission;
}
