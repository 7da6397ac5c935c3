// Line2D: a line of some width through a list of points, open or closed.
#pragma once

#include <vector>

#include "engine/canvas/node_2d.h"

namespace engine {

class Line2D : public Node2D {
 public:
  using Node2D::Node2D;

  // Shape
  void set_points(std::vector<Vec2> points) { points_ = std::move(points); }
  const std::vector<Vec2>& get_points() const { return points_; }
  void add_point(Vec2 point) { points_.push_back(point); }
  void clear_points() { points_.clear(); }
  void set_closed(bool closed) { closed_ = closed; }

  // Look
  void set_width(float width) { width_ = width; }
  float get_width() const { return width_; }
  void set_default_color(const Color& color) { color_ = color; }
  const Color& get_default_color() const { return color_; }

  void draw(CanvasDraw& canvas) override;

 private:
  std::vector<Vec2> points_;
  float width_ = 10.0f;
  Color color_ = WHITE;
  bool closed_ = false;
};

}  // namespace engine
