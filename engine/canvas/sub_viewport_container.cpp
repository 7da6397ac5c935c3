/*
 * Shows a nested viewport as a picture and passes input into it. Points cross the border through
 * to_sub_canvas and from_sub_canvas, which account for both the size ratio and a tilt effect on
 * the picture. Pointer events arrive in gui_input, are remapped and go to the inner control under
 * the pointer, or to the one that captured it on a press. Other events arrive in input and go to
 * the inner focus owner. Hover, capture and held buttons are tracked here, apart from the outer
 * viewport's own handling.
 */
#include "engine/canvas/sub_viewport_container.h"

#include <cmath>

#include "engine/canvas/viewport.h"
#include "engine/gfx/effects.h"
#include "engine/gfx/material.h"
#include "engine/input/input_dispatcher.h"
#include "engine/input/input_event.h"

namespace engine {
namespace {

// The warp moves points a little (a few degrees of perspective), so stepping by the miss
// converges in a handful of rounds; a hundredth of a pixel is far below what shows.
constexpr int kUnwarpRounds = 16;
constexpr float kUnwarpTolerance = 0.01f;

// The node itself is not considered, so for a viewport this gives the one around it.
Viewport* viewport_above(const Node& node) {
  for (Node* parent = node.get_parent(); parent; parent = parent->get_parent()) {
    if (auto* viewport = dynamic_cast<Viewport*>(parent)) return viewport;
  }
  return nullptr;
}

// The first picture under `node` that shows `viewport`.
const TextureRect* picture_of(const Node& node, const Viewport& viewport) {
  for (int i = 0; i < node.get_child_count(); ++i) {
    const Node* child = node.get_child(i);
    if (const auto* picture = dynamic_cast<const TextureRect*>(child);
        picture && picture->get_viewport_source() == &viewport)
      return picture;
    if (const TextureRect* found = picture_of(*child, viewport)) return found;
  }
  return nullptr;
}

// Maps a point between two sizes: (50, 20) in 100 by 100 becomes (100, 40) in 200 by 200. A source
// size without extent leaves the point as it is, which avoids a division by zero.
Vec2 scaled(Vec2 point, Vec2 from, Vec2 to) {
  if (from.x <= 0.0f || from.y <= 0.0f) return point;
  return {point.x * to.x / from.x, point.y * to.y / from.y};
}

}  // namespace

SubViewportContainer::SubViewportContainer(std::string name) : TextureRect(std::move(name)) {
  set_mouse_filter(MouseFilter::PASS);
  set_expand(true);
  set_stretch(Stretch::SCALE);
  viewport_ = add_child(std::make_unique<Viewport>(get_name() + "Canvas"));
  viewport_->set_render_target_enabled(true);
  set_viewport_source(viewport_);
  lift_layer_ = add_child(std::make_unique<Control>("Lifted"));
  lift_layer_->set_mouse_filter(MouseFilter::IGNORE);
  // Once the pointer has left, no motion arrives here to clear the inner hover, so it is cleared
  // on exit.
  mouse_exited.connect(this, [this] { hover_set(nullptr); });
}

SubViewportContainer::~SubViewportContainer() = default;

void SubViewportContainer::layout_children() {
  viewport_->set_size(get_size());
  lift_layer_->set_size(get_size());
}

// --- Mapping ---

Vec2 SubViewportContainer::warp(Vec2 local) const {
  const Material* material = get_material();
  if (!material || material->get_effect() != Material::Effect::TILT) return local;
  return tilt_point(*material, Rect2({}, get_size()), local);
}

// Inverts warp by repeated correction. If warp multiplied by 1.1, a shown 100 would be tried as
// 100 (lands on 110), 90 (99), 91 (100.1), 90.9 and so on. Without a tilt the first miss is zero
// and the loop ends at once; after the last round the best guess so far is returned.
Vec2 SubViewportContainer::unwarp(Vec2 shown) const {
  Vec2 guess = shown;
  for (int round = 0; round < kUnwarpRounds; ++round) {
    const Vec2 miss = shown - warp(guess);
    guess += miss;
    if (std::abs(miss.x) < kUnwarpTolerance && std::abs(miss.y) < kUnwarpTolerance) break;
  }
  return guess;
}

Vec2 SubViewportContainer::to_sub_canvas(Vec2 local) const {
  // The tilt applies to the picture at the container's size, so it is undone before scaling;
  // from_sub_canvas runs the two steps in reverse.
  return scaled(unwarp(local), get_size(), viewport_->get_size());
}

Vec2 SubViewportContainer::from_sub_canvas(Vec2 sub_point) const {
  return warp(scaled(sub_point, viewport_->get_size(), get_size()));
}

SubViewportContainer* SubViewportContainer::showing(const Node& node) {
  Viewport* viewport = viewport_above(node);
  auto* container =
      viewport ? dynamic_cast<SubViewportContainer*>(viewport->get_parent()) : nullptr;
  // A viewport that was merely added as another child of a container does not count as the one it
  // shows.
  return container && container->viewport_ == viewport ? container : nullptr;
}

// Carries a point outwards one canvas at a time until it reaches `until`, or the outermost
// viewport when that is null. Each round ends with the point in the canvas of the node that shows
// the picture, and the search goes on from that node.
Vec2 SubViewportContainer::point_out(const Node& node, Vec2 canvas_point, const Viewport* until) {
  Vec2 point = canvas_point;
  const Node* at = &node;
  for (const Viewport* viewport = viewport_above(*at); viewport && viewport != until;
       viewport = viewport_above(*at)) {
    const auto* container = dynamic_cast<const SubViewportContainer*>(viewport->get_parent());
    if (container && container->viewport_ == viewport) {
      point = container->get_global_transform().xform(container->from_sub_canvas(point));
      at = container;
      continue;
    }
    // Any other picture of a nested canvas: placed by its rectangle.
    const Viewport* outer = viewport_above(*viewport);
    const TextureRect* picture = outer ? picture_of(*outer, *viewport) : nullptr;
    // A viewport that no picture shows ends the walk, and the point stays in the last canvas
    // reached.
    if (!picture) break;
    if (picture->get_stretch() == Stretch::SCALE)
      point = scaled(point, viewport->get_size(), picture->get_size());
    point = picture->get_global_transform().xform(point);
    at = picture;
  }
  return point;
}

// --- Pointer ---

bool SubViewportContainer::lets_in(const InputEvent& event) const {
  // An unset filter lets every event in.
  return !input_filter || input_filter(event);
}

// While a pointer area is set, the container is hit only where that inner control is, and nowhere
// while it is hidden. If the control has been freed, the whole rectangle counts again.
bool SubViewportContainer::has_point(Vec2 local_point) const {
  if (!Control::has_point(local_point)) return false;
  const Control* area = pointer_area_.get();
  if (!area) return true;
  if (!area->is_visible_in_tree()) return false;
  return area->has_point(area->to_local(to_sub_canvas(local_point)));
}

void SubViewportContainer::hover_set(Control* control) {
  if (hovered_.get() == control) return;
  ObjectRef<Control> left = hovered_;
  hovered_ = ObjectRef<Control>(control);
  if (Control* old = left.get()) old->mouse_exited.emit();
  // Read again from the reference, because an exit handler may have freed the new control or moved
  // the hover on.
  if (Control* now = hovered_.get()) now->mouse_entered.emit();
}

void SubViewportContainer::gui_input(const InputEvent& event) {
  const auto position = event.position();
  if (!position || !(event.is<MouseButtonEvent>() || event.is<MouseMotionEvent>())) return;
  const Vec2 local(position->x, position->y);
  // Sent before the filter is asked, so listeners also hear of pointer events that are kept out.
  pointer_seen.emit(local);
  if (!lets_in(event)) return;

  Vec2 relative;
  if (const auto* motion = event.get_if<MouseMotionEvent>())
    relative = {motion->relative.x, motion->relative.y};
  const Vec2 sub = to_sub_canvas(local);
  // A tilt does not move all points alike, so the movement is mapped as the difference of its two
  // mapped ends. At twice the size without a tilt, (3, 0) becomes (6, 0).
  const Vec2 moved = to_sub_canvas(local + relative) - sub;
  const InputEvent inside = event.with_pointer({sub.x, sub.y}, {moved.x, moved.y});

  const auto* button = event.get_if<MouseButtonEvent>();
  const bool wheel = button && (button->button == MOUSE_BUTTON_WHEEL_UP ||
                                button->button == MOUSE_BUTTON_WHEEL_DOWN);
  Control* target = nullptr;
  // During a press, events keep going to the control where it began, even when the pointer is
  // outside it. The wheel ignores this and goes to whatever is under the pointer.
  if (captured_ && !wheel) {
    target = captured_.get();
  } else if (has_point(local)) {
    target = viewport_->control_at(sub);
  }
  if (event.is<MouseMotionEvent>() && !captured_) hover_set(target);
  if (button && !wheel && button->button >= 1 && button->button <= 32) {
    // One bit per button: button 1 is bit 0, button 3 is bit 2. The range check above keeps the
    // shift below 32, past which it would be undefined.
    const std::uint32_t bit = 1u << (button->button - 1);
    if (button->pressed) {
      buttons_held_ |= bit;
      // A second button pressed during a drag leaves the capture with the first one's control.
      if (!captured_) captured_ = ObjectRef<Control>(target);
      if (target && button->button == MOUSE_BUTTON_LEFT &&
          target->get_focus_mode() != FocusMode::NONE && !target->has_focus())
        target->grab_focus();
    } else {
      buttons_held_ &= ~bit;
      // The capture lasts until the last button is up. The target was chosen above, so this
      // release still reaches the captured control.
      if (buttons_held_ == 0) captured_ = ObjectRef<Control>();
    }
  }
  if (!target) return;
  // The inner viewport takes over the outer input map before each delivery, so a changed map
  // applies from the next event on.
  if (const Viewport* outer = get_viewport()) viewport_->set_input_map(outer->get_input_map());
  viewport_->begin_input_event();
  if (deliver_up(*viewport_, target, inside, true)) accept_event();
}

void SubViewportContainer::input(const InputEvent& event) {
  // Pointer events are left out because they come through gui_input with their position remapped.
  if (event.is_pointer() || !is_visible_in_tree() || !lets_in(event)) return;
  Control* focus = viewport_->get_focus_owner();
  if (!focus) return;
  if (const Viewport* outer = get_viewport()) viewport_->set_input_map(outer->get_input_map());
  viewport_->begin_input_event();
  // Marked handled only if an inner control took it; otherwise the event stays open to the outer
  // canvas.
  if (deliver_up(*viewport_, focus, event, false)) event.set_handled();
}

}  // namespace engine
