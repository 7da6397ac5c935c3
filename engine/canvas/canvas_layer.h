// CanvasLayer: a node that starts a canvas of its own above (or below) the others.
//
// Layers draw in the order of their `layer` number (ties in tree order), after the items
// outside any layer, which count as layer 0 — the tooltips, the fade between screens and
// the feedback form each sit on one. Items below a layer are placed by the layer's
// transform alone, not by anything above it. Viewport is the outermost layer.
#pragma once

#include "engine/core/math2d.h"
#include "engine/scene/node.h"

namespace engine {

class Viewport;

class CanvasLayer : public Node {
 public:
  CanvasLayer() = default;

  CanvasLayer* as_canvas_layer() override { return this; }
  // A nested canvas, answered without a dynamic_cast.
  virtual Viewport* as_viewport() { return nullptr; }
  explicit CanvasLayer(std::string name, int layer = 1) : Node(std::move(name)), layer_(layer) {}

  // Order
  void set_layer(int layer) { layer_ = layer; }
  int get_layer() const { return layer_; }

  // Placement of everything below it
  void set_offset(Vec2 offset) { offset_ = offset; }
  Vec2 get_offset() const { return offset_; }
  void set_scale(Vec2 scale) { scale_ = scale; }
  Vec2 get_scale() const { return scale_; }
  Transform2D get_transform() const { return Transform2D::make(offset_, 0.0f, scale_); }

  // Visibility of the whole layer
  void set_visible(bool visible) { visible_ = visible; }
  bool is_visible() const { return visible_; }

 private:
  int layer_ = 1;
  Vec2 offset_;
  Vec2 scale_{1.0f, 1.0f};
  bool visible_ = true;
};

}  // namespace engine
