/*
 * Sorts raw input events by device kind and turns controller movement into focus directions.
 * input() hands each event to input_device_detect_change(), which switches the device or updates
 * the sender's entry in the controller map. Pad buttons act at once, while stick movement is only
 * noted there and judged in process(), which also repeats a held direction. Stick and pad share
 * one held direction per controller, so a new one first lets the old one go. Accept and cancel
 * bindings are added and erased together with the controller's entry.
 */
#include "media/input/input_ext.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/input/gamepads.h"
#include "engine/input/input.h"
#include "engine/input/keys.h"
#include "engine/scene/time_epsilon.h"
#include "media/input/controller_source.h"
#include "media/input/controller_vendor.h"

namespace {

using engine::InputEvent;

constexpr std::array<const char*, 4> kDirections = {"ui_up", "ui_down", "ui_left", "ui_right"};
// The stick counts as pushed from this far out (its length, not one axis).
constexpr float kStickPushed = 0.5f;

std::string pad_direction(int button) {
  switch (button) {
    case engine::GAMEPAD_DPAD_UP:
      return "ui_up";
    case engine::GAMEPAD_DPAD_DOWN:
      return "ui_down";
    case engine::GAMEPAD_DPAD_LEFT:
      return "ui_left";
    case engine::GAMEPAD_DPAD_RIGHT:
      return "ui_right";
    default:
      return {};
  }
}

// The way the stick points; none on an exact diagonal.
std::string stick_direction(engine::Vec2 v) {
  // The y axis grows downwards, so up is a negative y: (0.3, -0.6) gives "ui_up" because 0.6
  // exceeds 0.3. The comparisons are strict, so (0.5, 0.5) and a centred stick match none.
  if (-v.y > std::abs(v.x)) return "ui_up";
  if (v.y > std::abs(v.x)) return "ui_down";
  if (v.x > std::abs(v.y)) return "ui_right";
  if (-v.x > std::abs(v.y)) return "ui_left";
  return {};
}

bool is_left_stick(int axis) {
  return axis == engine::GAMEPAD_AXIS_LEFT_X || axis == engine::GAMEPAD_AXIS_LEFT_Y;
}

// The bindings of the default input map that stand for every controller at once: once
// controllers are bound one by one, these would press accept and cancel on the wrong face
// button of a swapped controller, and the pad would move the focus twice per press (once
// by its own button, once by the direction this layer sends).
void any_controller_bindings_erase(engine::InputMap& map) {
  auto any_pad = [](int button) {
    return InputEvent(engine::GamepadButtonEvent{-1, button, true});
  };
  map.action_erase_event("ui_accept", any_pad(engine::GAMEPAD_A));
  map.action_erase_event("ui_cancel", any_pad(engine::GAMEPAD_B));
  map.action_erase_event("ui_up", any_pad(engine::GAMEPAD_DPAD_UP));
  map.action_erase_event("ui_down", any_pad(engine::GAMEPAD_DPAD_DOWN));
  map.action_erase_event("ui_left", any_pad(engine::GAMEPAD_DPAD_LEFT));
  map.action_erase_event("ui_right", any_pad(engine::GAMEPAD_DPAD_RIGHT));
}

}  // namespace

InputExt::InputExt(InputExtServices services, bool disabled)
    : engine::Node("InputExt"), services_(std::move(services)), disabled_(disabled) {
  if (!services_.pointer_set_visible) services_.pointer_set_visible = engine::pointer_set_visible;
  if (disabled_) {
    set_process(false);
    return;
  }
  set_pause_mode(engine::PauseMode::ALWAYS);
  any_controller_bindings_erase(services_.input.get_map());
  if (ControllerSource* source = services_.controllers) {
    for (int device : source->devices()) controller_add(device, source->device_name(device));
    source->connected.connect(
        this, [this](int device, const std::string& name) { controller_add(device, name); });
    source->disconnected.connect(this, [this](int device) { controller_remove(device); });
  }
}

InputExt::~InputExt() = default;

void InputExt::input(const InputEvent& event) {
  if (!disabled_) input_device_detect_change(event);
}

// The event that causes a switch is used up by it: the first press on a pad wakes the controller
// and moves no focus. A left stick push returns false here even if it leads to a switch, since
// that happens later in process().
bool InputExt::input_device_detect_change(const InputEvent& event) {
  if (disabled_) return false;
  if (auto* mouse = event.get_if<engine::MouseButtonEvent>()) {
    // The mouse events the system makes from a touch are the touch's, not a mouse's.
    if (!mouse->from_touch && type_ != InputType::MOUSE) {
      device_switch(InputType::MOUSE, false, true);
      return true;
    }
  } else if (auto* motion = event.get_if<engine::MouseMotionEvent>()) {
    if (!motion->from_touch && type_ != InputType::MOUSE) {
      device_switch(InputType::MOUSE, false, true);
      return true;
    }
  } else if (event.is<engine::TouchEvent>()) {
    if (type_ != InputType::TOUCH) {
      device_switch(InputType::TOUCH, false, false);
      return true;
    }
  } else if (event.is<engine::KeyEvent>()) {
    if (type_ != InputType::KEYBOARD) {
      for (const char* action : kDirections) {
        if (services_.input.event_is_action(event, action)) {
          device_switch(InputType::KEYBOARD, true, false);
          return true;
        }
      }
    }
  } else if (auto* button = event.get_if<engine::GamepadButtonEvent>()) {
    // After controller_remove() the last device can be -1, so the next button from a remaining
    // controller switches again, even though the type is still CONTROLLER.
    if (type_ != InputType::CONTROLLER || button->device != last_controller_device_) {
      controller_switch(button->device);
      return true;
    }
    pad_button(*button);
  } else if (auto* axis = event.get_if<engine::GamepadAxisEvent>()) {
    if (is_left_stick(axis->axis)) {
      stick_moved(*axis);
    } else if (std::abs(axis->value) >= controller_deadzone &&
               (type_ != InputType::CONTROLLER || axis->device != last_controller_device_)) {
      controller_switch(axis->device);
      return true;
    }
  }
  return false;
}

void InputExt::process(double delta) {
  // The ids are copied first because a switch emits input_device_changed, and a handler that adds
  // or removes controllers would upset a loop over the map itself.
  std::vector<int> devices;
  for (const auto& [device, controller] : controller_input_map_) devices.push_back(device);
  for (int device : devices) {
    auto it = controller_input_map_.find(device);  // a handler may have removed it
    if (it == controller_input_map_.end()) continue;
    ControllerInput& controller = it->second;
    if (controller.lstick_updated) {
      stick_step(controller);
    } else if (!controller.last_action.empty()) {
      controller.last_action_repeat_timer += delta;
      // The small tolerance lets a sum of deltas that rounds to just under the wait count as
      // reached. Resetting to zero drops the excess: at 0.03 per frame and a wait of 0.2, the
      // seventh frame stands at 0.21, sends a repeat and starts over from 0.
      if (controller.last_action_repeat_timer + engine::TIME_EPSILON >= controller_echo_wait) {
        controller.last_action_repeat_timer = 0.0;
        direction_send(controller, controller.last_action, true);
      }
    }
  }
}

void InputExt::stick_step(ControllerInput& controller) {
  // A stick at (0.4, 0.4) has a length of about 0.57, so it is pushed though neither axis reaches
  // 0.5. Being an exact diagonal it names no direction, and whatever was held stays held.
  if (controller.lstick.length() >= kStickPushed) {
    if (type_ != InputType::CONTROLLER || controller.device != last_controller_device_) {
      // The first push only wakes the controller; its direction is read next frame.
      controller_switch(controller.device);
      // Leaves lstick_updated set, so process() comes back here next frame even if the stick sends
      // no further event.
      return;
    }
    std::string direction = stick_direction(controller.lstick);
    if (!direction.empty() && direction != controller.last_action) {
      direction_hold(controller, direction);
    }
  } else if (!controller.last_action.empty()) {
    direction_release(controller);
  }
  controller.lstick_updated = false;
}

void InputExt::pad_button(const engine::GamepadButtonEvent& button) {
  auto it = controller_input_map_.find(button.device);
  if (it == controller_input_map_.end()) return;
  ControllerInput& controller = it->second;
  std::string direction = pad_direction(button.button);
  if (direction.empty()) return;
  // Only the newest direction is held: with up down and left then pressed, up is released and left
  // takes over, and letting go of up later changes nothing.
  if (button.pressed) {
    if (direction != controller.last_action) direction_hold(controller, direction);
  } else if (direction == controller.last_action) {
    direction_release(controller);
  }
}

// An axis event carries one coordinate, so the other keeps its last value and the pair is judged
// once per frame in stick_step().
void InputExt::stick_moved(const engine::GamepadAxisEvent& axis) {
  auto it = controller_input_map_.find(axis.device);
  if (it == controller_input_map_.end()) return;
  ControllerInput& controller = it->second;
  if (axis.axis == engine::GAMEPAD_AXIS_LEFT_X) {
    controller.lstick.x = axis.value;
  } else {
    controller.lstick.y = axis.value;
  }
  controller.lstick_updated = true;
}

// `action` must not refer to controller.last_action, because the release clears that string before
// it is assigned.
void InputExt::direction_hold(ControllerInput& controller, const std::string& action) {
  direction_release(controller);
  controller.last_action = action;
  controller.last_action_repeat_timer = 0.0;
  direction_send(controller, action, true);
}

// A held direction that ends is also let go in the held state, so that nothing reads it as
// still pressed.
void InputExt::direction_release(ControllerInput& controller) {
  if (controller.last_action.empty()) return;
  direction_send(controller, controller.last_action, false);
  controller.last_action.clear();
}

void InputExt::direction_send(const ControllerInput& controller, const std::string& action,
                              bool pressed) {
  // An action event matches no branch of input_device_detect_change(), so a direction made here
  // does not switch the device if it comes back through input().
  services_.input.parse_input_event(engine::ActionEvent{action, pressed, 1.0f, controller.device});
}

void InputExt::device_switch(InputType type, bool gui_focus, bool pointer_visible) {
  type_ = type;
  gui_focus_ = gui_focus;
  services_.pointer_set_visible(pointer_visible);
  // Comes last, so that handlers see the new type, focus setting and pointer.
  input_device_changed.emit();
}

void InputExt::controller_switch(int device) {
  // Set before device_switch() emits, so handlers that ask for icons already get this
  // controller's.
  last_controller_device_ = device;
  device_switch(InputType::CONTROLLER, true, false);
}

void InputExt::controller_add(int device, const std::string& device_name) {
  if (disabled_) return;
  // A second notice for a registered id starts afresh; without the removal the old bindings would
  // stay in the input map and emplace would keep the old entry.
  if (controller_input_map_.count(device) > 0) controller_remove(device);
  ControllerInput controller;
  controller.device = device;
  controller.vendor = controller_vendor_of(device_name);
  const bool swap = controller_vendor_swaps_ab(controller.vendor, locale());
  const int accept = swap ? engine::GAMEPAD_B : engine::GAMEPAD_A;
  const int cancel = swap ? engine::GAMEPAD_A : engine::GAMEPAD_B;
  // The events are stored because removal must erase the same ones; working the swap out again
  // could differ if the locale has changed since.
  controller.input_map_ui_accept = engine::GamepadButtonEvent{device, accept, true};
  controller.input_map_ui_cancel = engine::GamepadButtonEvent{device, cancel, true};
  engine::InputMap& map = services_.input.get_map();
  map.action_add_event("ui_accept", controller.input_map_ui_accept);
  map.action_add_event("ui_cancel", controller.input_map_ui_cancel);
  controller_input_map_.emplace(device, std::move(controller));
}

void InputExt::controller_remove(int device) {
  auto it = controller_input_map_.find(device);
  if (it == controller_input_map_.end()) return;
  engine::InputMap& map = services_.input.get_map();
  map.action_erase_event("ui_accept", it->second.input_map_ui_accept);
  map.action_erase_event("ui_cancel", it->second.input_map_ui_cancel);
  controller_input_map_.erase(it);
  if (last_controller_device_ == device) last_controller_device_ = -1;
}

bool InputExt::controller_swap_ab(int device) const {
  auto it = controller_input_map_.find(device);
  return it != controller_input_map_.end() &&
         controller_vendor_swaps_ab(it->second.vendor, locale());
}

std::string InputExt::controller_get_button_icon(int button) const {
  return controller_get_button_icon(button, last_controller_device_);
}

std::string InputExt::controller_get_button_icon(int button, int device) const {
  auto it = controller_input_map_.find(device);
  if (it == controller_input_map_.end()) return {};
  return controller_button_icon_path(it->second.vendor, button);
}

std::string InputExt::controller_get_accept_icon() const {
  return controller_get_accept_icon(last_controller_device_);
}

std::string InputExt::controller_get_accept_icon(int device) const {
  // With a swap the accept picture is that of GAMEPAD_B, the same rule as for the binding in
  // controller_add(). An unregistered id picks GAMEPAD_A but still ends with an empty path.
  return controller_get_button_icon(
      controller_swap_ab(device) ? engine::GAMEPAD_B : engine::GAMEPAD_A, device);
}

std::string InputExt::controller_get_cancel_icon() const {
  return controller_get_cancel_icon(last_controller_device_);
}

std::string InputExt::controller_get_cancel_icon(int device) const {
  return controller_get_button_icon(
      controller_swap_ab(device) ? engine::GAMEPAD_A : engine::GAMEPAD_B, device);
}

std::string InputExt::locale() const {
  return services_.locale ? services_.locale() : std::string();
}
