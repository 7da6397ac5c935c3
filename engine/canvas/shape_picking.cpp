/*
 * Finds the shaped areas under the pointer and tells them about hovering and presses.
 * unhandled_input takes each positioned event: motion passes the result of areas_at to
 * hover_update, while a button or touch goes to the first area in that list. The areas are
 * collected from the tree afresh for each lookup, so they need no registration. hovered_ holds the
 * last hover set as weak references; hover_update replaces it and signals the differences, and
 * process uses the same method to drop areas that stopped taking the pointer.
 */
#include "engine/canvas/shape_picking.h"

#include <algorithm>
#include <memory>
#include <tuple>

#include "engine/canvas/canvas_layer.h"
#include "engine/canvas/pickable_area.h"
#include "engine/canvas/viewport.h"
#include "engine/input/input_event.h"

namespace engine {

namespace {

// The nearest canvas layer above the node decides; reaching the viewport first means layer 0.
int layer_of(const Node& node) {
  for (const Node* above = node.get_parent(); above; above = above->get_parent()) {
    if (dynamic_cast<const Viewport*>(above)) return 0;
    if (auto* layer = dynamic_cast<const CanvasLayer*>(above)) return layer->get_layer();
  }
  return 0;
}

// An area with its draw order key: layer first, then z, then place in the tree, where the later
// one lies on top.
struct Candidate {
  PickableArea* area;
  int layer;
  int z;
  int order;
};

// The viewport's areas in tree order, not descending into inner viewports (they pick apart).
void collect_areas(Node* node, std::vector<Candidate>& out, int& order) {
  for (int i = 0; i < node->get_child_count(); ++i) {
    Node* child = node->get_child(i);
    if (dynamic_cast<Viewport*>(child)) continue;
    if (auto* area = dynamic_cast<PickableArea*>(child)) {
      // Numbered before the descent, so an area comes before those nested in it and they win over
      // it at equal layer and z.
      out.push_back({area, layer_of(*area), area->get_effective_z_index(), order++});
    }
    collect_areas(child, out, order);
  }
}

// Shared by areas_at and process, so a hover ends by the same rule that lets it begin.
bool takes_pointer(const PickableArea& area) {
  return area.is_pickable() && area.is_visible_in_tree() && area.can_process() &&
         !area.is_leaving();
}

}  // namespace

ShapePicking* ShapePicking::enable_for(Node& node) {
  Viewport* viewport = nullptr;
  // The search starts at the parent: given a viewport, it finds the one around it.
  for (Node* above = node.get_parent(); above && !viewport; above = above->get_parent()) {
    viewport = dynamic_cast<Viewport*>(above);
  }
  if (!viewport) return nullptr;
  if (ShapePicking* existing = of(*viewport)) return existing;
  return viewport->add_child(std::make_unique<ShapePicking>());
}

ShapePicking* ShapePicking::of(const Viewport& viewport) {
  for (int i = 0; i < viewport.get_child_count(); ++i) {
    auto* picking = dynamic_cast<ShapePicking*>(viewport.get_child(i));
    // A picking node on its way out does not count, so enable_for can add a new one beside it.
    if (picking && !picking->is_leaving()) return picking;
  }
  return nullptr;
}

std::vector<PickableArea*> ShapePicking::areas_at(Vec2 canvas_point) const {
  std::vector<PickableArea*> found;
  Node* viewport = get_parent();
  if (!viewport) return found;
  std::vector<Candidate> candidates;
  int order = 0;
  collect_areas(viewport, candidates, order);
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) {
                     // The comparison is reversed to put the topmost first: layer 1 with z 0 comes
                     // before layer 0 with z 5, and at equal layer and z the later in the tree
                     // comes first.
                     return std::tie(a.layer, a.z, a.order) > std::tie(b.layer, b.z, b.order);
                   });
  for (const Candidate& candidate : candidates) {
    if (takes_pointer(*candidate.area) &&
        candidate.area->has_point(candidate.area->to_local(canvas_point))) {
      found.push_back(candidate.area);
    }
  }
  return found;
}

std::vector<PickableArea*> ShapePicking::get_hovered() const {
  std::vector<PickableArea*> hovered;
  for (const auto& ref : hovered_) {
    if (PickableArea* area = ref.get()) hovered.push_back(area);
  }
  return hovered;
}

// Compares the old hover set with the new one. Going from A and B to B and C, A hears
// mouse_exited, C hears mouse_entered and B hears nothing.
void ShapePicking::hover_update(const std::vector<PickableArea*>& under) {
  std::vector<ObjectRef<PickableArea>> left;
  std::vector<ObjectRef<PickableArea>> reached;
  for (const auto& ref : hovered_) {
    PickableArea* area = ref.get();
    if (area && std::find(under.begin(), under.end(), area) == under.end()) left.push_back(ref);
  }
  for (PickableArea* area : under) {
    const bool was = std::any_of(hovered_.begin(), hovered_.end(),
                                 [area](const auto& ref) { return ref.get() == area; });
    if (!was) reached.emplace_back(area);
  }
  // The new set is stored before any signal goes out, so a handler that asks get_hovered sees the
  // new state. The loops below run over local lists, which a nested update cannot disturb.
  hovered_.clear();
  for (PickableArea* area : under) hovered_.emplace_back(area);
  // Handlers may free areas: each one is reached through its life token.
  for (const auto& ref : left) {
    if (PickableArea* area = ref.get()) area->mouse_exited.emit();
  }
  for (const auto& ref : reached) {
    if (PickableArea* area = ref.get()) area->mouse_entered.emit();
  }
}

void ShapePicking::unhandled_input(const InputEvent& event) {
  const auto position = event.position();
  if (!position) return;
  const Vec2 point(position->x, position->y);
  if (event.is<MouseMotionEvent>()) {
    hover_update(areas_at(point));
    return;
  }
  if (!event.is<MouseButtonEvent>() && !event.is<TouchEvent>()) return;
  const std::vector<PickableArea*> under = areas_at(point);
  // With no area under the pointer the event stays unhandled.
  if (under.empty()) return;
  PickableArea* top = under.front();
  const Vec2 local = top->to_local(point);
  top->input_event.emit(event.with_pointer({local.x, local.y}, {0.0f, 0.0f}));
  // The event counts as taken once an area was hit, whatever its handlers did.
  event.set_handled();
}

void ShapePicking::process(double /*delta*/) {
  // An area that was freed, hidden or switched off since the last motion is no longer hovered.
  std::vector<PickableArea*> still;
  bool changed = false;
  for (const auto& ref : hovered_) {
    PickableArea* area = ref.get();
    if (area && takes_pointer(*area)) {
      still.push_back(area);
    } else {
      changed = true;
    }
  }
  // The remaining areas are a subset of the hovered ones, so this can only cause exits. A hidden
  // or disabled area hears mouse_exited; a freed one is just dropped.
  if (changed) hover_update(still);
}

}  // namespace engine
