// InputEvent: one event of the player's input, in the engine's own terms: a mouse button or
// motion, a touch or drag, a key, a gamepad button or axis, or a named action (made by code:
// the gamepad navigation turns stick moves into "ui_left" and so on).
//
// Pointer positions are in canvas coordinates (the logical canvas 1080 px high) when the
// event comes from the window; delivery to a control hands it a copy moved into the control's
// own coordinates.
//
//   if (auto* key = event.get_if<KeyEvent>(); key && key->pressed && key->keycode == KEY_F7) ...
//   if (input_map.event_is_action(event, "ui_accept") && event.is_pressed()) ...
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/input/keys.h"

namespace engine {

struct PointerPosition {
  float x = 0.0f;
  float y = 0.0f;
  bool operator==(const PointerPosition&) const = default;
};

struct MouseButtonEvent {
  int button = MOUSE_BUTTON_LEFT;
  bool pressed = false;
  bool double_click = false;
  bool from_touch = false;  // made by the system from a touch
  PointerPosition position;
};

struct MouseMotionEvent {
  PointerPosition position;
  PointerPosition relative;       // since the last motion, in canvas pixels
  std::uint32_t button_mask = 0;  // bit (button - 1) set for every button held
  bool from_touch = false;
};

// A finger that touches or lifts (drag false), or moves while down (drag true).
struct TouchEvent {
  int finger = 0;
  bool pressed = false;  // touching; a drag is always pressed
  bool drag = false;
  PointerPosition position;
  PointerPosition relative;  // drags only
};

struct KeyEvent {
  Keycode keycode = 0;
  bool pressed = false;
  bool echo = false;            // a repeat of a held key
  std::uint16_t modifiers = 0;  // SDL's modifier bits
};

struct GamepadButtonEvent {
  int device = 0;  // -1 in an input map: any gamepad
  int button = GAMEPAD_A;
  bool pressed = false;
};

struct GamepadAxisEvent {
  int device = 0;
  int axis = GAMEPAD_AXIS_LEFT_X;
  float value = 0.0f;  // -1..1
};

// Text the player typed, as UTF-8, after the keyboard layout and any input method made it
// (accents, capitals, other scripts). The keys that made it also come as KeyEvents.
struct TextEvent {
  std::string text;
};

struct ActionEvent {
  std::string action;
  bool pressed = false;
  float strength = 1.0f;
  int device = 0;
};

class InputEvent {
 public:
  using Data = std::variant<MouseButtonEvent, MouseMotionEvent, TouchEvent, KeyEvent,
                            GamepadButtonEvent, GamepadAxisEvent, ActionEvent, TextEvent>;

  // From any one kind: InputEvent event = KeyEvent{KEY_ESCAPE, true};
  template <class T, class = std::enable_if_t<std::is_constructible_v<Data, T>>>
  InputEvent(T event) : data_(std::move(event)) {}  // NOLINT(google-explicit-constructor)

  // Kind
  template <class T>
  const T* get_if() const {
    return std::get_if<T>(&data_);
  }
  template <class T>
  bool is() const {
    return std::holds_alternative<T>(data_);
  }
  const Data& data() const { return data_; }

  // Shared questions
  // A press of a button, key, finger or action (motion and axes are never pressed).
  bool is_pressed() const;
  bool is_echo() const;
  // Mouse buttons and motion, touches and drags.
  bool is_pointer() const;
  std::optional<PointerPosition> position() const;
  // A copy with the pointer at `position` and its motion `relative` (where the kind has one):
  // the event as a control sees it in its own coordinates. Not handled yet.
  InputEvent with_pointer(PointerPosition position, PointerPosition relative) const;

  // Whether the event has been taken by a control or node; delivery stops there.
  bool is_handled() const { return handled_; }
  void set_handled() const { handled_ = true; }

 private:
  Data data_;
  mutable bool handled_ = false;  // marked by receivers that get the event as const
};

}  // namespace engine
