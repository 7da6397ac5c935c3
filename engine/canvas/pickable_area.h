// PickableArea: a Node2D that the pointer finds by its shape rather than by a rectangle. Its
// shape is the union of its CollisionPolygon children (solid polygons in their own
// coordinates), so the pointer is over it only where the polygons are.
//
//   auto* area = parent->add_child(std::make_unique<engine::PickableArea>("Hat"));
//   area->add_child(std::make_unique<engine::CollisionPolygon>(outline));
//   area->mouse_entered.connect(area, [] { ... });
//   engine::ShapePicking::enable_for(*area);   // once inside the tree
//
// The areas hear the pointer only while picking is on for their viewport (shape_picking.h).
#pragma once

#include <vector>

#include "engine/canvas/node_2d.h"
#include "engine/core/signal.h"

namespace engine {

class InputEvent;

// One solid polygon of an area's shape.
class CollisionPolygon : public Node2D {
 public:
  explicit CollisionPolygon(std::vector<Vec2> polygon = {}, std::string name = "CollisionPolygon")
      : Node2D(std::move(name)), polygon_(std::move(polygon)) {}

  void set_polygon(std::vector<Vec2> polygon) { polygon_ = std::move(polygon); }
  const std::vector<Vec2>& get_polygon() const { return polygon_; }
  void set_disabled(bool disabled) { disabled_ = disabled; }
  bool is_disabled() const { return disabled_; }

 private:
  std::vector<Vec2> polygon_;
  bool disabled_ = false;
};

class PickableArea : public Node2D {
 public:
  using Node2D::Node2D;

  // Whether the pointer finds it at all.
  void set_pickable(bool pickable) { pickable_ = pickable; }
  bool is_pickable() const { return pickable_; }

  // Whether a point in the area's own coordinates lies in one of its enabled polygons.
  bool has_point(Vec2 local_point) const;
  // The enabled polygons under it, in tree order.
  std::vector<const CollisionPolygon*> get_collision_polygons() const;

  // Signals, emitted by the viewport's picking
  Signal<> mouse_entered;
  Signal<> mouse_exited;
  // A button, touch or motion event over the shape, the pointer in the area's coordinates.
  Signal<const InputEvent&> input_event;

 private:
  bool pickable_ = true;
};

}  // namespace engine
