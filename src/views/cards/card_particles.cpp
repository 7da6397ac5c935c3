/*
 * Computes the card's particle data from its arguments alone, keeping no state: outward-pointing
 * start positions along a square's edges, and a stepped gradient made from three paint colours.
 */
#include "views/cards/card_particles.h"

namespace {

constexpr int kPointsPerEdge = 10;
constexpr float kShade = 0.1f;

}  // namespace

std::vector<engine::EmissionPoint> card_edge_points(float size) {
  const float half = size / 2.0f;
  std::vector<engine::EmissionPoint> points;
  points.reserve(4 * kPointsPerEdge);
  // Dividing by one less than the count puts points on both ends: for size 100, i = 0 gives -50
  // and i = 9 gives 50. Each corner therefore occurs twice, once per adjoining edge.
  auto along = [&](int i) { return -half + size * static_cast<float>(i) / (kPointsPerEdge - 1); };
  for (int i = 0; i < kPointsPerEdge; ++i) points.push_back({{along(i), -half}, {0.0f, -1.0f}});
  for (int i = 0; i < kPointsPerEdge; ++i) points.push_back({{along(i), half}, {0.0f, 1.0f}});
  for (int i = 0; i < kPointsPerEdge; ++i) points.push_back({{-half, along(i)}, {-1.0f, 0.0f}});
  for (int i = 0; i < kPointsPerEdge; ++i) points.push_back({{half, along(i)}, {1.0f, 0.0f}});
  return points;
}

engine::Gradient card_paint_ramp(const engine::Color& a, const engine::Color& b,
                                 const engine::Color& c) {
  std::vector<engine::Color> stops;
  for (const engine::Color& colour : {a, b, c}) {
    stops.push_back(colour);
    stops.push_back(colour.lightened(kShade));
    stops.push_back(colour.darkened(kShade));
  }
  return engine::Gradient::even(stops, engine::Gradient::Interpolation::CONSTANT);
}
