// InputDispatcher: the frame's input step. It takes SDL's events and the events that code
// queued, keeps the held-input state, and hands each event on in this order:
//
//   1. listeners' input(), in reverse tree order (InputListener)
//   2. the interface: a pointer event goes to the topmost visible control under the pointer
//      that takes the pointer (Viewport::control_at, reverse draw order); while a mouse button
//      is held, to the control that got the press. A control whose filter is PASS lets the
//      event go on to its parent control; STOP ends the walk and takes the event; IGNORE
//      controls are stepped over. Keys, gamepad and action events go to the focus owner and
//      up through its parents until one accepts. A left press on a control that takes focus
//      gives it the focus.
//   3. focus moves: an unaccepted "ui_up", "ui_down", "ui_left" or "ui_right" press moves the
//      focus to the neighbour that way (focus_navigation.h)
//   4. listeners' unhandled_input(), in reverse tree order, for what nobody took
//
// Controls see pointer positions in their own coordinates. Nodes that may not process now
// (a paused tree) get nothing. Handlers may free nodes; delivery stops at a freed one.
//
//   tree.set_input_hook([&] { dispatcher.pump_sdl(mapping); dispatcher.deliver_queued(); });
#pragma once

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/input/input_event.h"

union SDL_Event;

namespace engine {

class Control;
class Gamepads;
class Input;
class Node;
class Viewport;
struct CanvasMapping;

// Hands `event` to `target` and on up through its parent controls, as the interface step above
// does: pointer events in each control's own coordinates and by the mouse filters, others until
// one accepts. The "handled" flag read is `viewport`'s, the one `target` is drawn in. True when
// the event was taken. (A picture of a nested canvas delivers into it with this.)
bool deliver_up(Viewport& viewport, Control* target, const InputEvent& event, bool pointer);

class InputDispatcher {
 public:
  InputDispatcher(Input& input, Viewport& viewport);

  // Signals
  Signal<> quit_requested;                // the window was closed
  Signal<const SDL_Event&> window_event;  // resizes and the like, for the window's owner

  // Delivery
  void deliver(const InputEvent& event);
  // Every event SDL has waiting, translated with the window's current mapping.
  void pump_sdl(const CanvasMapping& mapping);
  // Every event queued by Input::parse_input_event, oldest first.
  void deliver_queued();

  // Controllers: pump_sdl() passes their connection notices to `gamepads` (may be null).
  void set_gamepads(Gamepads* gamepads) { gamepads_ = gamepads; }

  // The control under the pointer after the last motion, or null.
  Control* get_hovered() const { return hovered_.get(); }

 private:
  bool deliver_to_listeners(const InputEvent& event, bool unhandled);
  bool deliver_to_interface(const InputEvent& event);
  bool deliver_pointer(const InputEvent& event);
  bool move_focus(const InputEvent& event);
  void hover_update(Control* control);
  Node* tree_root() const;

  Input& input_;
  Viewport& viewport_;
  ObjectRef<Control> hovered_;   // gets mouse_entered / mouse_exited
  ObjectRef<Control> captured_;  // got the press of the buttons held now
  Gamepads* gamepads_ = nullptr;
};

}  // namespace engine
