// Vertex and Mesh: the triangles that every drawing call ends up as.
//
// Panels, polygons, lines, particles and effect grids are all built as a Mesh on the CPU and
// handed to the renderer in one SDL_RenderGeometry call. Positions are in canvas pixels
// until the renderer maps them to the output; uv runs 0..1 over the texture.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math2d.h"

namespace engine {

struct Vertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<int> indices;  // three per triangle

  void clear() {
    vertices.clear();
    indices.clear();
  }
  bool empty() const { return indices.empty(); }
  int triangle_count() const { return static_cast<int>(indices.size() / 3); }
  // Adds a vertex and gives its index.
  int add(Vec2 position, const Color& color, Vec2 uv = {}) {
    vertices.push_back({position, color, uv});
    return static_cast<int>(vertices.size()) - 1;
  }
  void triangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
  // Maps every position (and leaves colours and uv alone).
  void transform(const Transform2D& transform);
  // Multiplies every colour.
  void modulate(const Color& color);
};

}  // namespace engine
