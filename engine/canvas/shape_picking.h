// ShapePicking: the pointer's picking of shaped areas (PickableArea) in one viewport.
//
// It is a listener node under the viewport, so it hears the pointer events that no control
// took: a control that stops the pointer (the default filter) hides the areas under it, as it
// would hide other controls; screens that hold areas leave their full-screen controls at
// PASS or IGNORE. Per event:
//   - motion: every area whose shape is under the pointer is hovered; areas that the pointer
//     left hear mouse_exited first, then the ones it reached hear mouse_entered (overlapping
//     areas are hovered together; their owner decides which one shows it);
//   - a mouse button or a touch: the topmost area under the pointer (in draw order) hears
//     input_event, and the event is taken.
//
//   engine::ShapePicking::enable_for(*area);   // from a node inside the viewport's tree
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/input/input_listener.h"
#include "engine/scene/node.h"

namespace engine {

class PickableArea;
class Viewport;
struct Vec2;

class ShapePicking : public Node, public InputListener {
 public:
  static constexpr const char* kNodeName = "ShapePicking";

  ShapePicking() : Node(kNodeName) {}

  // Switches picking on for the viewport that `node` is drawn in (the nearest one above it):
  // adds the viewport's picking node once. Null when the node is in no viewport.
  static ShapePicking* enable_for(Node& node);
  // The picking node of a viewport, or null while picking is off there.
  static ShapePicking* of(const Viewport& viewport);

  void unhandled_input(const InputEvent& event) override;
  void process(double delta) override;

  // The areas hovered now.
  std::vector<PickableArea*> get_hovered() const;
  // Every pickable area under a canvas point, topmost first.
  std::vector<PickableArea*> areas_at(Vec2 canvas_point) const;

 private:
  void hover_update(const std::vector<PickableArea*>& under);

  std::vector<ObjectRef<PickableArea>> hovered_;
};

}  // namespace engine
