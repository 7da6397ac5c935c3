// Input: what the player holds down right now, and the queue of events that code makes up.
//
// The frame's input step feeds every event through state_update() before delivering it, so
// that is_action_pressed() answers for the frame; events made by code (parse_input_event)
// wait in the queue and are delivered with the next frame's input like the device's own.
//
//   input.parse_input_event(ActionEvent{"ui_right", true});   // a synthetic press
//   if (input.is_action_pressed("ui_accept")) ...
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/input/input_map.h"

namespace engine {

class Input {
 public:
  explicit Input(InputMap map = InputMap::with_ui_actions());

  // The actions and their events; screens may add and erase bindings.
  InputMap& get_map() { return map_; }
  const InputMap& get_map() const { return map_; }

  // State
  void state_update(const InputEvent& event);
  bool is_action_pressed(std::string_view action) const;
  bool is_key_pressed(Keycode key) const;
  bool is_mouse_button_pressed(int button) const;
  bool event_is_action(const InputEvent& event, std::string_view action) const {
    return map_.event_is_action(event, action);
  }
  // Forgets everything held (the window lost focus: no release will come).
  void release_all();

  // Events made by code
  void parse_input_event(InputEvent event);
  // The queued events, oldest first; the queue is empty afterwards.
  std::vector<InputEvent> take_queued_events();

 private:
  void action_set(const std::string& action, bool pressed);

  InputMap map_;
  std::set<std::string, std::less<>> actions_pressed_;
  std::set<Keycode> keys_pressed_;
  std::set<int> mouse_buttons_pressed_;
  std::map<std::pair<int, int>, std::vector<std::string>> axis_actions_;  // (device, axis)
  std::vector<InputEvent> queued_;
};

}  // namespace engine
