// WobblingFill: a filled rounded rectangle whose corners drift slowly at random, pausing
// between drifts. It starts by itself when it enters the tree, echoing `size_target`'s shape
// (or the canvas's) and following its place every frame.
#pragma once

#include "engine/canvas/polygon_2d.h"
#include "views/decor/wobble.h"

class WobblingFill : public Wobbling<engine::Polygon2D> {
 public:
  WobblingFill() : Wobbling<engine::Polygon2D>("WobblingFill") { pause_time = 0.5; }

 protected:
  void shape_set(std::vector<engine::Vec2> points) override { set_polygon(std::move(points)); }
};
