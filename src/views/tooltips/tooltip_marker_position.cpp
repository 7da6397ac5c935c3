#include "views/tooltips/tooltip_marker_position.h"

#include "engine/canvas/canvas_item.h"
#include "engine/canvas/control.h"
#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"

namespace {

engine::Viewport* viewport_above(const engine::Node& node) {
  for (engine::Node* parent = node.get_parent(); parent; parent = parent->get_parent()) {
    if (auto* viewport = dynamic_cast<engine::Viewport*>(parent)) return viewport;
  }
  return nullptr;
}

// The first picture under `node` that shows `viewport`.
const engine::TextureRect* picture_of(const engine::Node& node, const engine::Viewport& viewport) {
  for (int i = 0; i < node.get_child_count(); ++i) {
    const engine::Node* child = node.get_child(i);
    if (const auto* picture = dynamic_cast<const engine::TextureRect*>(child);
        picture && picture->get_viewport_source() == &viewport)
      return picture;
    if (const engine::TextureRect* found = picture_of(*child, viewport)) return found;
  }
  return nullptr;
}

}  // namespace

engine::Vec2 tooltip_marker_position(const engine::CanvasItem& marker,
                                     const engine::Control& layer) {
  engine::Vec2 point = marker.get_global_transform().origin;
  const engine::Viewport* layer_viewport = viewport_above(layer);
  const engine::Viewport* viewport = viewport_above(marker);
  // Out through each nested viewport to the picture that shows it.
  while (viewport && viewport != layer_viewport) {
    const engine::Viewport* outer = viewport_above(*viewport);
    if (!outer) break;
    const engine::TextureRect* picture = picture_of(*outer, *viewport);
    if (!picture) break;
    const engine::Vec2 canvas = viewport->get_size();
    if (picture->get_stretch() == engine::TextureRect::Stretch::SCALE && canvas.x > 0.0f &&
        canvas.y > 0.0f) {
      const engine::Vec2 shown = picture->get_size();
      point = {point.x * shown.x / canvas.x, point.y * shown.y / canvas.y};
    }
    point = picture->get_global_transform().xform(point);
    viewport = viewport_above(*picture);
  }
  return layer.to_local(point);
}
