// Node2D: a canvas item placed freely by position, rotation and scale (sprites, particles,
// polygons and the views built from them).
//
// Its transform scales first, then turns (radians, clockwise on screen), then moves.
#pragma once

#include "engine/canvas/canvas_item.h"

namespace engine {

class Node2D : public CanvasItem {
 public:
  Node2D() = default;
  explicit Node2D(std::string name) : CanvasItem(std::move(name)) {}

  // Placement
  void set_position(Vec2 position) { position_ = position; }
  Vec2 get_position() const { return position_; }
  void set_rotation(float radians) { rotation_ = radians; }
  float get_rotation() const { return rotation_; }
  void set_rotation_degrees(float degrees);
  float get_rotation_degrees() const;
  void set_scale(Vec2 scale) { scale_ = scale; }
  Vec2 get_scale() const { return scale_; }
  Transform2D get_transform() const override {
    return Transform2D::make(position_, rotation_, scale_);
  }

  // Placement on the canvas; setting it moves the node under its parent.
  Vec2 get_global_position() const { return get_global_transform().origin; }
  void set_global_position(Vec2 position);

 private:
  Vec2 position_;
  float rotation_ = 0.0f;
  Vec2 scale_{1.0f, 1.0f};
};

}  // namespace engine
