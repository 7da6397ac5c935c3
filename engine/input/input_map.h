// InputMap: named actions and the events that trigger them.
//
// An action matches a key by its code, a mouse button by its number, a gamepad button by its
// number on a given gamepad or on any (device -1), and a gamepad axis by its number and
// direction once it is pushed past the action's dead zone. An ActionEvent matches the action
// it names. The interface actions come with the usual keys and buttons (with_ui_actions).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_event.h"

namespace engine {

class InputMap {
 public:
  // The six interface actions: "ui_accept" (Enter, keypad Enter, Space, gamepad A),
  // "ui_cancel" (Escape, gamepad B), "ui_up", "ui_down", "ui_left", "ui_right" (arrow keys and
  // the direction pad).
  static InputMap with_ui_actions();

  // Actions
  void add_action(std::string_view action, float deadzone = 0.5f);
  void erase_action(std::string_view action);
  bool has_action(std::string_view action) const;
  std::vector<std::string> get_actions() const;

  // Events of an action. Adding to a missing action creates it; an event already there is
  // not added twice.
  void action_add_event(std::string_view action, const InputEvent& event);
  void action_erase_event(std::string_view action, const InputEvent& event);
  // Empty for a missing action.
  std::vector<InputEvent> action_get_events(std::string_view action) const;

  // Matching
  bool event_is_action(const InputEvent& event, std::string_view action) const;
  // Every action the event matches, in the order the actions were added.
  std::vector<std::string> actions_of(const InputEvent& event) const;

 private:
  struct Action {
    std::string name;
    float deadzone = 0.5f;
    std::vector<InputEvent> events;
  };

  const Action* find(std::string_view action) const;
  Action* find_mut(std::string_view action);
  static bool matches(const Action& action, const InputEvent& event);

  std::vector<Action> actions_;
};

}  // namespace engine
