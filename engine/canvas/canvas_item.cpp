/*
 * Works out what an item inherits by walking up its parents on each call; nothing is cached, so
 * moving a node or changing a parent needs no update step. The walks for placement, colour and
 * visibility pass over plain nodes and stop at the nearest canvas layer.
 */
#include "engine/canvas/canvas_item.h"

#include "engine/canvas/canvas_layer.h"
#include "engine/gfx/material.h"

namespace engine {

CanvasItem::CanvasItem() = default;
CanvasItem::CanvasItem(std::string name) : Node(std::move(name)) {}
CanvasItem::~CanvasItem() = default;

bool starts_canvas(const Node* node) {
  return dynamic_cast<const CanvasLayer*>(node) != nullptr;
}

CanvasItem* CanvasItem::get_parent_item() const {
  for (Node* node = get_parent(); node; node = node->get_parent()) {
    if (starts_canvas(node)) return nullptr;
    if (auto* item = dynamic_cast<CanvasItem*>(node)) return item;
  }
  return nullptr;
}

Transform2D CanvasItem::get_global_transform() const {
  Transform2D global = get_transform();
  const Node* node = get_parent();
  for (; node && !starts_canvas(node); node = node->get_parent()) {
    // The parent goes on the left, so the item's own transform applies first: an item at x 10
    // under a parent at x 100 with scale 2 lands at 120.
    if (auto* item = dynamic_cast<const CanvasItem*>(node)) global = item->get_transform() * global;
  }
  // The walk ended at a layer or ran out of parents; in the second case the cast gives null and
  // nothing is added.
  if (auto* layer = dynamic_cast<const CanvasLayer*>(node))
    global = layer->get_transform() * global;
  return global;
}

void CanvasItem::set_visible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  visibility_changed.emit();
}

bool CanvasItem::is_visible_in_tree() const {
  for (const CanvasItem* item = this; item; item = item->get_parent_item()) {
    if (!item->visible_) return false;
  }
  const Node* node = get_parent();
  while (node && !starts_canvas(node)) node = node->get_parent();
  // The nearest layer has the last word; nodes above it are not asked.
  if (auto* layer = dynamic_cast<const CanvasLayer*>(node)) return layer->is_visible();
  return true;
}

Color CanvasItem::get_inherited_modulate() const {
  Color color = modulate_;
  for (const CanvasItem* item = get_parent_item(); item; item = item->get_parent_item())
    color = item->modulate_ * color;
  return color;
}

int CanvasItem::get_effective_z_index() const {
  int z = z_index_;
  // The flag is tested before each step up, so an item that is not relative still adds its own
  // index and then ends the sum. Example: 1 under an absolute 5 under 10 gives 6.
  for (const CanvasItem* item = this; item->z_as_relative_;) {
    item = item->get_parent_item();
    if (!item) break;
    z += item->z_index_;
  }
  return z;
}

}  // namespace engine
