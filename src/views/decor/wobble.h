// The shape shared by the wobbling decorations: a rounded rectangle whose four corners drift
// slowly at random around their base places, for as long as the decoration lives.
//
// WobblingOutline (a closed line) and WobblingFill (a filled polygon) take their settings
// from WobbleSettings, which the scenes that use them set before adding them, and each keeps
// one Wobble: the rectangle's size, its base corners and the corners' drift offsets.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/core/math2d.h"
#include "engine/core/object.h"

namespace engine {
class Control;
class Node;
class Node2D;
}  // namespace engine

struct WobbleSettings {
  engine::ObjectRef<engine::Control> size_target;  // whose shape is echoed; none: the canvas
  float move_amount = 50.0f;                       // largest drift of a corner per axis
  double tween_time = 3.0;                         // seconds of one drift
  double pause_time = 0.0;                         // seconds between drifts
  float corner_radius = 20.0f;
  int corner_segments = 6;  // per corner arc
};

// Corners in the order top left, top right, bottom right, bottom left.
using Corners = std::array<engine::Vec2, 4>;

// The rounded rectangle through `corners`: the top-left corner moved right by the radius, then
// the arcs of the top-right, bottom-right, bottom-left and top-left corners, each of
// `segments` + 1 points, running clockwise on the screen. The radius is at most half the
// rectangle's width and height.
std::vector<engine::Vec2> rounded_outline(const Corners& corners, engine::Vec2 size, float radius,
                                          int segments);

class Wobble {
 public:
  // The rectangle is 0.65 x the target's size, or 0.8 x the canvas's without a target,
  // centred on the decoration's own position.
  void build(const WobbleSettings& settings, engine::Vec2 canvas_size);
  // The points of the shape as the corners stand now.
  std::vector<engine::Vec2> points(const WobbleSettings& settings) const;
  // Where the decoration goes: the centre of the target on the canvas, or of the canvas.
  engine::Vec2 centre(const WobbleSettings& settings) const;

  // Starts the endless drift, with tweens bound to `owner`.
  void drift_start(engine::Node& owner, const WobbleSettings& settings);

  engine::Vec2 size() const { return size_; }
  const Corners& base_corners() const { return base_; }
  const Corners& offsets() const { return offsets_; }

 private:
  void drift_next(engine::Node& owner, const WobbleSettings& settings);

  engine::Vec2 canvas_size_;
  engine::Vec2 size_;
  Corners base_{};
  Corners offsets_{};
};

// The canvas size of the viewport `node` is drawn in; 0 by 0 outside one.
engine::Vec2 canvas_size_of(const engine::Node& node);

// A decoration of `Shape` (a Node2D) drawn through a Wobble: it builds the wobble when it
// enters the tree, starts the drift once, and follows its place and corners every frame.
template <class Shape>
class Wobbling : public Shape, public WobbleSettings {
 public:
  using Shape::Shape;

  const Wobble& wobble() const { return wobble_; }

  void on_enter_tree() override {
    shape_prepare();
    wobble_.build(*this, canvas_size_of(*this));
    if (!started_) wobble_.drift_start(*this, *this);
    started_ = true;
    process(0.0);
  }
  void process(double) override {
    this->set_global_position(wobble_.centre(*this));
    shape_set(wobble_.points(*this));
  }

 protected:
  virtual void shape_prepare() {}
  virtual void shape_set(std::vector<engine::Vec2> points) = 0;

 private:
  Wobble wobble_;
  bool started_ = false;
};
