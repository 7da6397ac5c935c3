/*
 * Turns a stream of events into sets of held keys, mouse buttons and actions, and keeps a separate
 * queue for events made by code. Queueing an event changes no held state; that happens when the
 * event is taken out and passed to state_update().
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

Input::Input(InputMap map) : map_(std::move(map)) {}

void Input::state_update(const InputEvent& event) {
  if (auto* key = event.get_if<KeyEvent>()) {
    if (key->pressed) {
      keys_pressed_.insert(key->keycode);
    } else {
      keys_pressed_.erase(key->keycode);
    }
  } else if (auto* mouse = event.get_if<MouseButtonEvent>()) {
    if (mouse->pressed) {
      mouse_buttons_pressed_.insert(mouse->button);
    } else {
      mouse_buttons_pressed_.erase(mouse->button);
    }
  } else if (auto* axis = event.get_if<GamepadAxisEvent>()) {
    // An axis presses the actions it is pushed into and releases the ones it left.
    auto& held = axis_actions_[{axis->device, axis->axis}];
    std::vector<std::string> now = map_.actions_of(event);
    // With "left" bound to the negative half of an axis and "right" to the positive, a jump from
    // -0.9 to 0.9 finds left in `held` and right in `now`, so left is released and right pressed.
    // An empty `now`, as inside the deadzone, releases all that this axis held.
    for (const auto& action : held) {
      if (std::find(now.begin(), now.end(), action) == now.end()) action_set(action, false);
    }
    for (const auto& action : now) action_set(action, true);
    held = std::move(now);
    return;
  } else if (event.is<MouseMotionEvent>() || event.is<TouchEvent>()) {
    return;
  }
  bool pressed = event.is_pressed();
  for (const auto& action : map_.actions_of(event)) action_set(action, pressed);
}

bool Input::is_action_pressed(std::string_view action) const {
  return actions_pressed_.find(action) != actions_pressed_.end();
}

bool Input::is_key_pressed(Keycode key) const {
  return keys_pressed_.count(key) > 0;
}

bool Input::is_mouse_button_pressed(int button) const {
  return mouse_buttons_pressed_.count(button) > 0;
}

void Input::release_all() {
  actions_pressed_.clear();
  keys_pressed_.clear();
  mouse_buttons_pressed_.clear();
  axis_actions_.clear();
}

void Input::parse_input_event(InputEvent event) {
  queued_.push_back(std::move(event));
}

std::vector<InputEvent> Input::take_queued_events() {
  std::vector<InputEvent> events;
  // The whole queue is swapped out, so events queued while these are being delivered wait for the
  // next call.
  events.swap(queued_);
  return events;
}

void Input::action_set(const std::string& action, bool pressed) {
  if (pressed) {
    actions_pressed_.insert(action);
  } else {
    actions_pressed_.erase(action);
  }
}

}  // namespace engine
