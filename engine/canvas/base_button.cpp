/*
 * Turns mouse, focus and shortcut events into the one pressed signal. gui_input() treats a left
 * click as a hold followed by a release, and ui_accept as an instant press while focused;
 * unhandled_input() covers the shortcut. held_ and hovered_ carry the state between events, and
 * get_draw_mode() derives the look from them and disabled_.
 */
#include "engine/canvas/base_button.h"

#include <algorithm>

#include "engine/canvas/viewport.h"
#include "engine/input/input_map.h"

namespace engine {

namespace {

// Whether `event` is the key, mouse button or gamepad button that `binding` names.
bool same_input(const InputEvent& event, const InputEvent& binding) {
  if (auto* key = event.get_if<KeyEvent>(), *want = binding.get_if<KeyEvent>(); key && want) {
    return key->keycode == want->keycode;
  }
  if (auto* pad = event.get_if<GamepadButtonEvent>(), *want = binding.get_if<GamepadButtonEvent>();
      pad && want) {
    // A binding with device -1 matches the button on any gamepad; otherwise the device must agree
    // too.
    return pad->button == want->button && (want->device == -1 || want->device == pad->device);
  }
  if (auto* mouse = event.get_if<MouseButtonEvent>(), *want = binding.get_if<MouseButtonEvent>();
      mouse && want) {
    return mouse->button == want->button;
  }
  return false;
}

}  // namespace

BaseButton::BaseButton(std::string name) : Control(std::move(name)) {
  set_focus_mode(FocusMode::ALL);
  mouse_entered.connect(this, [this] { hovered_ = true; });
  mouse_exited.connect(this, [this] { hovered_ = false; });
}

BaseButton::~BaseButton() = default;

void BaseButton::set_disabled(bool disabled) {
  if (disabled_ == disabled) return;
  disabled_ = disabled;
  // Drops a hold in progress, so the release that follows presses nothing, even if the button has
  // been enabled again by then.
  held_ = false;
  disabled_changed();
}

BaseButton::DrawMode BaseButton::get_draw_mode() const {
  // The order sets the priority: a held button stays PRESSED even after the pointer has left it.
  if (disabled_) return DrawMode::DISABLED;
  if (held_) return DrawMode::PRESSED;
  return hovered_ ? DrawMode::HOVER : DrawMode::NORMAL;
}

void BaseButton::gui_input(const InputEvent& event) {
  if (disabled_) return;
  if (auto* mouse = event.get_if<MouseButtonEvent>(); mouse && mouse->button == MOUSE_BUTTON_LEFT) {
    accept_event();
    if (mouse->pressed) {
      held_ = true;
      button_down.emit();
      return;
    }
    // A release counts only if the press began on this button.
    if (!held_) return;
    held_ = false;
    button_up.emit();
    // Letting go outside still emits button_up but cancels the press.
    if (has_point({mouse->position.x, mouse->position.y})) pressed.emit();
    return;
  }
  if (has_focus() && is_accept(event)) {
    accept_event();
    // Repeats of a key kept down are accepted, so they go no further, but do not press again.
    if (!event.is_echo()) pressed.emit();
  }
}

void BaseButton::unhandled_input(const InputEvent& event) {
  if (disabled_ || shortcut_.empty() || !is_visible_in_tree()) return;
  if (!event.is_pressed() || event.is_echo() || !shortcut_matches(event)) return;
  event.set_handled();
  pressed.emit();
}

bool BaseButton::is_accept(const InputEvent& event) const {
  return event.is_pressed() && input_map().event_is_action(event, "ui_accept");
}

bool BaseButton::shortcut_matches(const InputEvent& event) const {
  return std::any_of(shortcut_.begin(), shortcut_.end(), [&](const InputEvent& binding) {
    if (auto* action = binding.get_if<ActionEvent>()) {
      return input_map().event_is_action(event, action->action);
    }
    return same_input(event, binding);
  });
}

const InputMap& BaseButton::input_map() const {
  if (const Viewport* viewport = get_viewport(); viewport && viewport->get_input_map()) {
    return *viewport->get_input_map();
  }
  // Built once, on first need, and shared by the buttons without an input map of their own; being
  // static, it outlives the returned reference.
  static const InputMap ui_actions = InputMap::with_ui_actions();
  return ui_actions;
}

}  // namespace engine
