/*
 * Holds a list of named actions, each with a deadzone and example events that serve as its
 * bindings, and tells which actions an incoming event belongs to. Two comparisons are at work:
 * same_binding() compares binding with binding when the map is edited, and matches() compares a
 * binding with live input, where device -1 stands for any gamepad. Whether the event is a press or
 * a release plays no part in either, so callers combine the answer with is_pressed().
 */
#include "engine/input/input_map.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Whether two mapping entries stand for the same binding (presses and values aside).
bool same_binding(const InputEvent& a, const InputEvent& b) {
  // Both events must hold the same kind to be compared. Modifiers are ignored, so one key cannot
  // be bound twice to an action with different modifiers.
  if (auto* x = a.get_if<KeyEvent>(), *y = b.get_if<KeyEvent>(); x && y) {
    return x->keycode == y->keycode;
  }
  if (auto* x = a.get_if<MouseButtonEvent>(), *y = b.get_if<MouseButtonEvent>(); x && y) {
    return x->button == y->button;
  }
  if (auto* x = a.get_if<GamepadButtonEvent>(), *y = b.get_if<GamepadButtonEvent>(); x && y) {
    // Devices are compared exactly: a binding for any gamepad (-1) and one for device 0 are two
    // entries, though both match a press on device 0.
    return x->button == y->button && x->device == y->device;
  }
  if (auto* x = a.get_if<GamepadAxisEvent>(), *y = b.get_if<GamepadAxisEvent>(); x && y) {
    // Only the direction of the axis counts: -1 and -0.3 are the same binding, -1 and 1 are not.
    // Zero falls in the positive half.
    return x->axis == y->axis && x->device == y->device && (x->value < 0) == (y->value < 0);
  }
  return false;
}

}  // namespace

// Each action comes into being with its first event. The sets hold keys and gamepad buttons but no
// axes, so stick moves match no action here until an axis is bound.
InputMap InputMap::with_ui_actions() {
  InputMap map;
  auto key = [](Keycode code) { return InputEvent(KeyEvent{code, true, false, 0}); };
  auto pad = [](int button) { return InputEvent(GamepadButtonEvent{-1, button, true}); };
  map.action_add_event("ui_accept", key(KEY_ENTER));
  map.action_add_event("ui_accept", key(KEY_KP_ENTER));
  map.action_add_event("ui_accept", key(KEY_SPACE));
  map.action_add_event("ui_accept", pad(GAMEPAD_A));
  map.action_add_event("ui_cancel", key(KEY_ESCAPE));
  map.action_add_event("ui_cancel", pad(GAMEPAD_B));
  map.action_add_event("ui_up", key(KEY_UP));
  map.action_add_event("ui_up", pad(GAMEPAD_DPAD_UP));
  map.action_add_event("ui_down", key(KEY_DOWN));
  map.action_add_event("ui_down", pad(GAMEPAD_DPAD_DOWN));
  map.action_add_event("ui_left", key(KEY_LEFT));
  map.action_add_event("ui_left", pad(GAMEPAD_DPAD_LEFT));
  map.action_add_event("ui_right", key(KEY_RIGHT));
  map.action_add_event("ui_right", pad(GAMEPAD_DPAD_RIGHT));
  return map;
}

void InputMap::add_action(std::string_view action, float deadzone) {
  // An existing action keeps its deadzone and events; the `deadzone` passed in is then ignored.
  if (has_action(action)) return;
  actions_.push_back({std::string(action), deadzone, {}});
}

void InputMap::erase_action(std::string_view action) {
  actions_.erase(std::remove_if(actions_.begin(), actions_.end(),
                                [&](const Action& a) { return a.name == action; }),
                 actions_.end());
}

bool InputMap::has_action(std::string_view action) const {
  return find(action) != nullptr;
}

std::vector<std::string> InputMap::get_actions() const {
  std::vector<std::string> names;
  for (const auto& action : actions_) names.push_back(action.name);
  return names;
}

void InputMap::action_add_event(std::string_view action, const InputEvent& event) {
  add_action(action);
  // Cannot be null, because add_action() has just made sure that the entry exists.
  Action* entry = find_mut(action);
  for (const auto& known : entry->events) {
    if (same_binding(known, event)) return;
  }
  entry->events.push_back(event);
}

void InputMap::action_erase_event(std::string_view action, const InputEvent& event) {
  Action* entry = find_mut(action);
  if (!entry) return;
  auto& events = entry->events;
  // The action itself stays, even with no events left, so has_action() remains true.
  events.erase(std::remove_if(events.begin(), events.end(),
                              [&](const InputEvent& known) { return same_binding(known, event); }),
               events.end());
}

std::vector<InputEvent> InputMap::action_get_events(std::string_view action) const {
  const Action* entry = find(action);
  // Returns a copy, so changing it does not change the map. An unknown action and one without
  // events look the same.
  return entry ? entry->events : std::vector<InputEvent>{};
}

bool InputMap::event_is_action(const InputEvent& event, std::string_view action) const {
  // A named action matches by name alone and needs no entry in the map.
  if (auto* named = event.get_if<ActionEvent>()) return named->action == action;
  const Action* entry = find(action);
  return entry && matches(*entry, event);
}

std::vector<std::string> InputMap::actions_of(const InputEvent& event) const {
  std::vector<std::string> names;
  if (auto* named = event.get_if<ActionEvent>()) {
    names.push_back(named->action);
    return names;
  }
  // One event may belong to several actions; the names come in the order the actions were added.
  for (const auto& action : actions_) {
    if (matches(action, event)) names.push_back(action.name);
  }
  return names;
}

// The result points into actions_, so do not keep it across adding or erasing an action.
const InputMap::Action* InputMap::find(std::string_view action) const {
  for (const auto& entry : actions_) {
    if (entry.name == action) return &entry;
  }
  return nullptr;
}

InputMap::Action* InputMap::find_mut(std::string_view action) {
  for (auto& entry : actions_) {
    if (entry.name == action) return &entry;
  }
  return nullptr;
}

bool InputMap::matches(const Action& action, const InputEvent& event) {
  for (const InputEvent& binding : action.events) {
    if (auto* key = event.get_if<KeyEvent>()) {
      auto* want = binding.get_if<KeyEvent>();
      // Modifiers are not compared, so Shift with Enter still matches a binding for Enter.
      if (want && want->keycode == key->keycode) return true;
    } else if (auto* mouse = event.get_if<MouseButtonEvent>()) {
      auto* want = binding.get_if<MouseButtonEvent>();
      if (want && want->button == mouse->button) return true;
    } else if (auto* button = event.get_if<GamepadButtonEvent>()) {
      auto* want = binding.get_if<GamepadButtonEvent>();
      if (want && want->button == button->button &&
          (want->device == -1 || want->device == button->device)) {
        return true;
      }
    } else if (auto* axis = event.get_if<GamepadAxisEvent>()) {
      auto* want = binding.get_if<GamepadAxisEvent>();
      // With a deadzone of 0.5 and a binding value of -1, an axis at -0.7 matches, -0.3 is too
      // weak and 0.7 has the wrong sign; exactly -0.5 counts. The size of the binding's own value
      // is not used. An axis that falls back below the deadzone matches no longer, which is how
      // Input::state_update() comes to release the action.
      if (want && want->axis == axis->axis &&
          (want->device == -1 || want->device == axis->device) &&
          (want->value < 0) == (axis->value < 0) && std::abs(axis->value) >= action.deadzone) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace engine
