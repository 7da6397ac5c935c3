// BaseButton: a control the player presses: with the left mouse button (pressed on it and
// released over it), with "ui_accept" while it has the focus, or with one of its shortcut
// events from anywhere while it shows and nothing else took the event. Disabled, it takes
// no press; the pointer's enter and leave notices still come.
//
//   auto* play = panel->add_child(std::make_unique<engine::Button>("Play"));
//   play->pressed.connect(this, [this] { game_start(); });
//   play->set_shortcut({engine::ActionEvent{"ui_accept", true}});
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/control.h"
#include "engine/core/signal.h"
#include "engine/input/input_event.h"
#include "engine/input/input_listener.h"

namespace engine {

class InputMap;

class BaseButton : public Control, public InputListener {
 public:
  // What the button looks like now, for drawing.
  enum class DrawMode { NORMAL, HOVER, PRESSED, DISABLED };

  explicit BaseButton(std::string name = {});
  ~BaseButton() override;

  // Signals
  Signal<> pressed;  // a press completed
  Signal<> button_down;
  Signal<> button_up;

  // State
  void set_disabled(bool disabled);
  bool is_disabled() const { return disabled_; }
  bool is_hovered() const { return hovered_; }
  // Held down by the mouse now.
  bool is_held() const { return held_; }
  DrawMode get_draw_mode() const;

  // Shortcut: a key, a gamepad button or an action ("ui_cancel") that presses it.
  void set_shortcut(std::vector<InputEvent> events) { shortcut_ = std::move(events); }
  const std::vector<InputEvent>& get_shortcut() const { return shortcut_; }
  bool has_shortcut() const { return !shortcut_.empty(); }

  void gui_input(const InputEvent& event) override;
  void unhandled_input(const InputEvent& event) override;

 protected:
  // After set_disabled changed the state.
  virtual void disabled_changed() {}
  // The actions its events are read against: its viewport's, else the default interface
  // actions.
  const InputMap& input_map() const;

 private:
  bool is_accept(const InputEvent& event) const;
  bool shortcut_matches(const InputEvent& event) const;

  bool disabled_ = false;
  bool hovered_ = false;
  bool held_ = false;
  std::vector<InputEvent> shortcut_;
};

}  // namespace engine
