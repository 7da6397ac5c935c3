// Polygon2D: a filled shape given by its outline, in one colour, optionally textured (uv per
// point in 0..1 of the texture).
#pragma once

#include <vector>

#include "engine/canvas/node_2d.h"
#include "engine/gfx/texture.h"

namespace engine {

class Polygon2D : public Node2D {
 public:
  using Node2D::Node2D;

  // Shape
  void set_polygon(std::vector<Vec2> points) { polygon_ = std::move(points); }
  const std::vector<Vec2>& get_polygon() const { return polygon_; }
  void set_offset(Vec2 offset) { offset_ = offset; }

  // Look
  void set_color(const Color& color) { color_ = color; }
  const Color& get_color() const { return color_; }
  void set_texture(Texture texture) { texture_ = std::move(texture); }
  void set_uv(std::vector<Vec2> uv) { uv_ = std::move(uv); }

  void draw(CanvasDraw& canvas) override;

 private:
  std::vector<Vec2> polygon_;
  std::vector<Vec2> uv_;
  Vec2 offset_;
  Color color_ = WHITE;
  Texture texture_;
};

}  // namespace engine
