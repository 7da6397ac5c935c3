/*
 * Walks the node tree to place controls, to draw items and to find the control under a point.
 * Drawing and hit testing both start from collect_all, which flattens the visible items into
 * entries_, sorted back to front; draw reads that list forwards and control_at backwards, so what
 * is painted last is hit first. Neither of them does any layout, so layout has to run before them
 * for positions to be current.
 */
#include "engine/canvas/viewport.h"

#include <algorithm>

#include "engine/canvas/canvas_draw.h"
#include "engine/canvas/canvas_item.h"
#include "engine/canvas/container.h"
#include "engine/canvas/control.h"
#include "engine/gfx/renderer.h"

namespace engine {
namespace {

// No clip in `a` means unlimited, so `b` alone counts. Boxes that don't meet give a zero size, not
// a negative one: 0..10 and 20..30 give low 20, high 10 and width 0.
std::optional<Rect2> intersect(const std::optional<Rect2>& a, const Rect2& b) {
  if (!a) return b;
  const Vec2 low(std::max(a->position.x, b.position.x), std::max(a->position.y, b.position.y));
  const Vec2 high(std::min(a->end().x, b.end().x), std::min(a->end().y, b.end().y));
  return Rect2(low, Vec2(std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)));
}

}  // namespace

Viewport::Viewport(std::string name) : CanvasLayer(std::move(name), 0) {}
Viewport::~Viewport() = default;

void Viewport::set_focus_owner(Control* control) {
  Control* previous = focus_owner_.get();
  if (previous == control) return;
  // Stored before either signal goes out, so handlers already see the new owner.
  focus_owner_ = control;
  if (previous) previous->focus_exited.emit();
  // A focus_exited handler may have moved the focus again; that inner call has then sent its own
  // signals, and this control must not be told it got the focus.
  if (control && focus_owner_.get() == control) control->focus_entered.emit();
}

// --- Layout ---

void Viewport::layout() {
  for (int i = 0; i < get_child_count(); ++i) layout_node(get_child(i), nullptr);
}

void Viewport::layout_node(Node* node, Container* parent_container) {
  CanvasItem* item = node->as_canvas_item();
  if (!item) {
    CanvasLayer* layer = node->as_canvas_layer();
    if (Viewport* viewport = layer ? layer->as_viewport() : nullptr) {
      viewport->layout();
      return;
    }
  }
  Container* container = nullptr;
  if (Control* control = item ? item->as_control() : nullptr) {
    // A container's children are placed by it; every other control follows its anchors.
    if (!parent_container) control->apply_anchors();
    // Comes before the walk into the children, so that a container has placed them before they lay
    // out their own contents.
    control->layout_children();
    container = control->as_container();
  }
  // `container` is set only when this very node is one, so a control below a plain node inside a
  // container follows its anchors.
  for (int i = 0; i < node->get_child_count(); ++i) layout_node(node->get_child(i), container);
}

// --- Drawing ---

void Viewport::collect(Node* node, const WalkState& parent_state, std::vector<Viewport*>& nested) {
  for (int i = 0; i < node->get_child_count(); ++i) {
    Node* child = node->get_child(i);
    WalkState state = parent_state;
    CanvasItem* item = child->as_canvas_item();
    CanvasLayer* layer = item ? nullptr : child->as_canvas_layer();
    if (Viewport* viewport = layer ? layer->as_viewport() : nullptr) {
      nested.push_back(viewport);  // its own canvas, drawn on its own
      continue;
    }
    if (layer) {
      // Skipping here drops the whole subtree, as the walk never goes below a hidden layer; hidden
      // items work the same way.
      if (!layer->is_visible()) continue;
      // A layer starts afresh: the transform, modulation, z and clip of its ancestors don't reach
      // its items.
      state = WalkState{};
      state.layer = layer->get_layer();
      state.transform = layer->get_transform();
      collect(child, state, nested);
      continue;
    }
    if (item) {
      if (!item->is_visible()) continue;
      state.transform = parent_state.transform * item->get_transform();
      state.modulate = parent_state.modulate * item->get_modulate();
      // Under a parent at z 2, an item with index 1 lands at 3 when relative and at 1 when not.
      state.z = item->is_z_relative() ? parent_state.z + item->get_z_index() : item->get_z_index();
      Control* control = item->as_control();
      if (control && control->is_clipping_contents()) {
        const Rect2 box = control->get_global_rect();
        state.clip = intersect(parent_state.clip, box);
      }
      // Self modulation goes into this entry but not into `state`, so children don't inherit it.
      // The entry is added before the children are walked, which puts a parent beneath them at
      // equal z.
      entries_.push_back(Entry{item, state.layer, state.z, order_++, state.transform,
                               state.modulate * item->get_self_modulate(), state.clip});
    }
    collect(child, state, nested);
  }
}

void Viewport::collect_all(std::vector<Viewport*>& nested) {
  entries_.clear();
  order_ = 0;
  WalkState root;
  root.transform = get_transform();
  collect(this, root, nested);
  // The sort must be stable: entries equal in layer and z keep their tree order, so later siblings
  // stay on top.
  std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.z < b.z;
  });
}

void Viewport::draw(Renderer& renderer) {
  std::vector<Viewport*> nested;
  collect_all(nested);
  // Nested canvases first, so this one can show their pictures.
  for (Viewport* viewport : nested) {
    // A nested viewport fills its own entries_, so the list collected above stays intact.
    if (viewport->render_target_enabled_) viewport->draw_own_target(renderer);
  }
  drawn_items_ = 0;
  std::optional<Rect2> clip;
  // Items without a clip use the caller's clip, which is also put back at the end.
  const std::optional<Rect2> outer_clip = renderer.get_clip_rect();
  for (const Entry& entry : entries_) {
    // Neighbouring entries often share a clip, so the renderer is told only when it changes.
    if (entry.clip != clip) {
      clip = entry.clip;
      renderer.set_clip_rect(clip ? clip : outer_clip);
    }
    CanvasDraw canvas(renderer, entry.transform, entry.color, entry.item->get_material());
    entry.item->draw(canvas);
    ++drawn_items_;
  }
  if (clip) renderer.set_clip_rect(outer_clip);
}

void Viewport::draw_own_target(Renderer& renderer) {
  // Sizes beyond any texture a renderer can make are not asked for.
  const int width = static_cast<int>(std::clamp(size_.x, 0.0f, 16384.0f));
  const int height = static_cast<int>(std::clamp(size_.y, 0.0f, 16384.0f));
  // The target is kept between frames and made anew only when the whole-pixel size changes.
  if (texture_.width() != width || texture_.height() != height)
    texture_ = renderer.create_render_target(width, height);
  if (texture_.empty()) return;
  // Must stay alive until draw returns, so that the clear and the items land in texture_.
  const RenderTargetScope scope(renderer, texture_, Transform2D());
  renderer.clear(clear_color_);
  draw(renderer);
}

// --- Hit testing ---

Control* Viewport::control_at(Vec2 canvas_point) {
  std::vector<Viewport*> nested;
  // Collected anew, so the test follows the tree as it is now and not as last drawn. Nested
  // viewports are not searched.
  collect_all(nested);
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    auto* control = dynamic_cast<Control*>(it->item);
    if (!control || control->get_mouse_filter() == MouseFilter::IGNORE) continue;
    if (it->clip && !it->clip->has_point(canvas_point)) continue;
    // The inverse of the transform the item is drawn with brings the point into the control's own
    // coordinates.
    if (control->has_point(it->transform.affine_inverse().xform(canvas_point))) return control;
  }
  return nullptr;
}

}  // namespace engine
