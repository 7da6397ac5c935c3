// CanvasItem: a node that is drawn: visibility, own and inherited opacity, draw order and
// an optional material. Node2D (free placement) and Control (rectangles and layout) build
// on it.
//
// Colour: `modulate` tints this item and everything below it; `self_modulate` only this
// item. An item draws with (the parents' modulates x its modulate x its self_modulate).
// Order: items draw in tree order (parents before children), sorted by their effective z
// index, which adds up down the tree unless z_as_relative is off. Plain Nodes between
// canvas items pass placement, colour and visibility through; a CanvasLayer or Viewport
// starts afresh.
#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/math2d.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace engine {

class CanvasDraw;
class Container;
class Control;
class Material;

class CanvasItem : public Node {
 public:
  CanvasItem();
  explicit CanvasItem(std::string name);
  ~CanvasItem() override;

  // What kind of item it is, answered without a dynamic_cast: the canvas asks of every item
  // every frame.
  CanvasItem* as_canvas_item() override { return this; }
  virtual Control* as_control() { return nullptr; }
  virtual Container* as_container() { return nullptr; }

  // Drawing: paints this item in its own coordinates; children draw after it on their own.
  virtual void draw(CanvasDraw& canvas) { (void)canvas; }

  // Placement relative to the parent canvas item (or layer).
  virtual Transform2D get_transform() const { return {}; }
  Transform2D get_global_transform() const;
  Vec2 to_local(Vec2 global_point) const {
    return get_global_transform().affine_inverse().xform(global_point);
  }
  Vec2 to_global(Vec2 local_point) const { return get_global_transform().xform(local_point); }

  // Visibility
  void set_visible(bool visible);
  bool is_visible() const { return visible_; }
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  // Visible itself and every canvas item above it (up to its layer).
  bool is_visible_in_tree() const;
  Signal<> visibility_changed;

  // Colour
  void set_modulate(const Color& color) { modulate_ = color; }
  const Color& get_modulate() const { return modulate_; }
  void set_self_modulate(const Color& color) { self_modulate_ = color; }
  const Color& get_self_modulate() const { return self_modulate_; }
  // The parents' modulates x this item's modulate (what its children inherit).
  Color get_inherited_modulate() const;
  // What this item draws with: get_inherited_modulate() x self_modulate.
  Color get_draw_modulate() const { return get_inherited_modulate() * self_modulate_; }

  // Order
  void set_z_index(int z) { z_index_ = z; }
  int get_z_index() const { return z_index_; }
  void set_z_as_relative(bool relative) { z_as_relative_ = relative; }
  bool is_z_relative() const { return z_as_relative_; }
  int get_effective_z_index() const;

  // Material: shared so that several items can show one effect; duplicate it to differ.
  void set_material(std::shared_ptr<Material> material) { material_ = std::move(material); }
  Material* get_material() const { return material_.get(); }
  const std::shared_ptr<Material>& get_material_shared() const { return material_; }

  // The nearest canvas item above this one, skipping plain nodes; null at a layer's top.
  CanvasItem* get_parent_item() const;

 private:
  bool visible_ = true;
  Color modulate_ = WHITE;
  Color self_modulate_ = WHITE;
  int z_index_ = 0;
  bool z_as_relative_ = true;
  std::shared_ptr<Material> material_;
};

// Whether a node starts a canvas of its own (a CanvasLayer or a Viewport): the items under
// it do not inherit placement, colour or visibility from above it.
bool starts_canvas(const Node* node);

// The node as a control, or null: without a dynamic_cast.
inline Control* control_of(Node* node) {
  CanvasItem* item = node ? node->as_canvas_item() : nullptr;
  return item ? item->as_control() : nullptr;
}

}  // namespace engine
