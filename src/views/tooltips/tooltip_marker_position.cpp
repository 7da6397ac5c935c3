/*
 * Maps a marker's global origin to layer coordinates in two steps: out of the viewports around the
 * marker as far as the one that holds the layer, then through the layer's own transform.
 */
#include "views/tooltips/tooltip_marker_position.h"

#include "engine/canvas/canvas_item.h"
#include "engine/canvas/control.h"
#include "engine/canvas/sub_viewport_container.h"
#include "engine/canvas/viewport.h"

namespace {

// The search starts at the parent, so a node is never its own answer; null when no ancestor is a
// viewport.
engine::Viewport* viewport_above(const engine::Node& node) {
  for (engine::Node* parent = node.get_parent(); parent; parent = parent->get_parent()) {
    if (auto* viewport = dynamic_cast<engine::Viewport*>(parent)) return viewport;
  }
  return nullptr;
}

}  // namespace

engine::Vec2 tooltip_marker_position(const engine::CanvasItem& marker,
                                     const engine::Control& layer) {
  // Out through each nested viewport to the picture that shows it, onto the layer's canvas.
  const engine::Vec2 point = engine::SubViewportContainer::point_out(
      marker, marker.get_global_transform().origin, viewport_above(layer));
  return layer.to_local(point);
}
