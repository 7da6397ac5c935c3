// WobblingOutline: a rounded-rectangle outline whose corners drift slowly at random. It
// starts by itself when it enters the tree, echoing `size_target`'s shape (or the canvas's)
// and following its place every frame.
#pragma once

#include "engine/canvas/line_2d.h"
#include "views/decor/wobble.h"

class WobblingOutline : public Wobbling<engine::Line2D> {
 public:
  WobblingOutline() : Wobbling<engine::Line2D>("WobblingOutline") {}

  float line_width = 3.0f;

 protected:
  void shape_prepare() override {
    set_width(line_width);
    set_closed(true);
  }
  void shape_set(std::vector<engine::Vec2> points) override { set_points(std::move(points)); }
};
