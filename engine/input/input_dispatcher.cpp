/*
 * Sends each event through up to four stages, and the first stage that reports it taken ends the
 * delivery. Pointer events find their target by capture or position and other interface events by
 * focus; both then climb the parent controls through deliver_up(). Held-input state is updated
 * before the first stage, so handlers that query Input already see the event's effect. Input and
 * Viewport are kept by reference and must outlive the dispatcher.
 */
#include "engine/input/input_dispatcher.h"

#include <SDL.h>

#include <vector>

#include "engine/canvas/control.h"
#include "engine/canvas/viewport.h"
#include "engine/input/focus_navigation.h"
#include "engine/input/gamepads.h"
#include "engine/input/input.h"
#include "engine/input/input_listener.h"
#include "engine/input/sdl_input.h"
#include "engine/scene/scene_tree.h"

namespace engine {

namespace {

// References are gathered before any handler runs, so a handler can change the tree without
// upsetting the caller's loop. A root with children "first" and "second" gives second, first,
// root.
void collect_reverse(Node* node, std::vector<ObjectRef<Node>>& out) {
  for (int k = node->get_child_count(); k-- > 0;) collect_reverse(node->get_child(k), out);
  out.emplace_back(node);
}

// The event as `control` sees it: the pointer in the control's own coordinates.
InputEvent local_to(const Control& control, const InputEvent& event) {
  auto position = event.position();
  if (!position) return event;
  Vec2 global(position->x, position->y);
  Vec2 local = control.to_local(global);
  PointerPosition relative;
  if (auto* motion = event.get_if<MouseMotionEvent>()) {
    relative = {motion->relative.x, motion->relative.y};
  } else if (auto* touch = event.get_if<TouchEvent>()) {
    relative = {touch->relative.x, touch->relative.y};
  }
  // Motion is a difference, so both end points are converted and subtracted, which cancels any
  // offset. If to_local subtracts (100, 50) and then halves, the pointer (120, 60) becomes (10, 5)
  // and a motion of (4, 0) becomes (12, 5) - (10, 5) = (2, 0).
  Vec2 moved = control.to_local(global + Vec2(relative.x, relative.y)) - local;
  return event.with_pointer({local.x, local.y}, {moved.x, moved.y});
}

// Null when the parent item is not a Control, which ends the upward walk there even if more
// controls lie above it.
Control* parent_control(const Control& control) {
  return dynamic_cast<Control*>(control.get_parent_item());
}

bool any_mouse_button_held(const Input& input) {
  return input.is_mouse_button_pressed(MOUSE_BUTTON_LEFT) ||
         input.is_mouse_button_pressed(MOUSE_BUTTON_RIGHT) ||
         input.is_mouse_button_pressed(MOUSE_BUTTON_MIDDLE);
}

}  // namespace

bool deliver_up(Viewport& viewport, Control* target, const InputEvent& event, bool pointer) {
  ObjectRef<Control> current(target);
  while (Control* control = current.get()) {
    // Checked again at each step, because a handler lower down may have hidden this control. The
    // event then counts as not taken and goes on to the later stages.
    if (!control->is_visible_in_tree()) return false;
    MouseFilter filter = control->get_mouse_filter();
    if ((!pointer || filter != MouseFilter::IGNORE) && control->can_process()) {
      control->gui_input(pointer ? local_to(*control, event) : event);
      if (viewport.is_input_handled() || event.is_handled()) return true;
      control = current.get();
      if (!control) return true;  // freed by its own handler: the event was its
    }
    // This stands outside the can_process() test, so a STOP control that may not process still
    // takes the pointer event, though its handler is not called. `filter` was read before the
    // handler ran, so a change made there does not affect this event.
    if (pointer && filter == MouseFilter::STOP) {
      viewport.set_input_as_handled();
      return true;
    }
    current = ObjectRef<Control>(parent_control(*control));
  }
  return false;
}

InputDispatcher::InputDispatcher(Input& input, Viewport& viewport)
    : input_(input), viewport_(viewport) {
  viewport_.set_input_map(&input_.get_map());
}

void InputDispatcher::deliver(const InputEvent& event) {
  input_.state_update(event);
  viewport_.begin_input_event();
  if (deliver_to_listeners(event, false)) return;
  if (deliver_to_interface(event)) return;
  if (move_focus(event)) return;
  deliver_to_listeners(event, true);
}

void InputDispatcher::pump_sdl(const CanvasMapping& mapping) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) {
      quit_requested.emit();
      continue;
    }
    if (event.type == SDL_WINDOWEVENT) {
      // No release comes for what was held when the window lost the keyboard.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.release_all();
      window_event.emit(event);
      continue;
    }
    if (gamepads_ && gamepads_->handle(event)) continue;
    for (const InputEvent& translated : input_events_from_sdl(event, mapping)) deliver(translated);
  }
}

void InputDispatcher::deliver_queued() {
  for (const InputEvent& event : input_.take_queued_events()) deliver(event);
}

Node* InputDispatcher::tree_root() const {
  SceneTree* tree = viewport_.get_tree();
  // A viewport outside any scene tree serves as the root of its own listeners.
  return tree ? tree->get_root() : const_cast<Viewport*>(&viewport_);
}

bool InputDispatcher::deliver_to_listeners(const InputEvent& event, bool unhandled) {
  std::vector<ObjectRef<Node>> nodes;
  collect_reverse(tree_root(), nodes);
  for (auto& ref : nodes) {
    Node* node = ref.get();
    // The reference is null when an earlier listener freed the node. can_process() is asked just
    // before each call, so a pause made by one listener counts for the next.
    if (!node || !node->can_process()) continue;
    auto* listener = dynamic_cast<InputListener*>(node);
    if (!listener) continue;
    if (unhandled) {
      listener->unhandled_input(event);
    } else {
      listener->input(event);
    }
    if (event.is_handled() || viewport_.is_input_handled()) return true;
  }
  return false;
}

bool InputDispatcher::deliver_to_interface(const InputEvent& event) {
  if (event.is<MouseButtonEvent>() || event.is<MouseMotionEvent>()) return deliver_pointer(event);
  if (event.is<TouchEvent>()) return false;  // the system's mouse events stand for touches
  Control* focus = viewport_.get_focus_owner();
  return focus && deliver_up(viewport_, focus, event, false);
}

bool InputDispatcher::deliver_pointer(const InputEvent& event) {
  Vec2 point(event.position()->x, event.position()->y);
  auto* button = event.get_if<MouseButtonEvent>();
  bool wheel = button && (button->button == MOUSE_BUTTON_WHEEL_UP ||
                          button->button == MOUSE_BUTTON_WHEEL_DOWN);
  Control* target = nullptr;
  // The wheel neither follows nor starts a capture: scrolling during a drag goes to the control
  // under the pointer.
  if (captured_ && !wheel) {
    target = captured_.get();
  } else {
    target = viewport_.control_at(point);
  }
  // Hover is frozen during a capture, so dragging across other controls sends them no
  // mouse_entered; it catches up at the first motion after the release.
  if (event.is<MouseMotionEvent>() && !captured_) hover_update(target);
  if (button && !wheel) {
    if (button->pressed) {
      // Only the first button captures. A second one pressed meanwhile goes to the same control,
      // wherever the pointer is.
      if (!captured_) captured_ = ObjectRef<Control>(target);
      if (target && button->button == MOUSE_BUTTON_LEFT &&
          target->get_focus_mode() != FocusMode::NONE && !target->has_focus()) {
        target->grab_focus();
      }
    } else if (!any_mouse_button_held(input_)) {
      // state_update() has already removed this button, so the test sees only the others. With
      // left and right held, releasing left keeps the capture and releasing right ends it.
      // `target` was chosen earlier, so the captured control still gets this last release.
      captured_ = ObjectRef<Control>();
    }
  }
  return target && deliver_up(viewport_, target, event, true);
}

bool InputDispatcher::move_focus(const InputEvent& event) {
  if (!event.is_pressed()) return false;
  Control* focus = viewport_.get_focus_owner();
  if (!focus) return false;
  struct Move {
    const char* action;
    FocusDirection direction;
  };
  static constexpr Move kMoves[] = {{"ui_up", FocusDirection::UP},
                                    {"ui_down", FocusDirection::DOWN},
                                    {"ui_left", FocusDirection::LEFT},
                                    {"ui_right", FocusDirection::RIGHT}};
  for (const Move& move : kMoves) {
    if (!input_.event_is_action(event, move.action)) continue;
    if (Control* next = focus_neighbour(*focus, move.direction)) next->grab_focus();
    // Taken even when there is no neighbour, so a direction press at the edge does not reach
    // unhandled_input().
    viewport_.set_input_as_handled();
    return true;
  }
  return false;
}

void InputDispatcher::hover_update(Control* control) {
  if (hovered_.get() == control) return;
  ObjectRef<Control> left = hovered_;
  // Stored before the signals, so get_hovered() already gives the new control inside a
  // mouse_exited handler. It is read again below because that handler may free the new control or
  // change the hover.
  hovered_ = ObjectRef<Control>(control);
  if (Control* old = left.get()) old->mouse_exited.emit();
  if (Control* now = hovered_.get()) now->mouse_entered.emit();
}

}  // namespace engine
