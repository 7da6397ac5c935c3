// InputExt: which kind of device the player is using (mouse, touch, keyboard or controller)
// and whether the screens move by focus instead of the pointer. With a controller it turns
// the left stick and the direction pad into "ui_up"/"ui_down"/"ui_left"/"ui_right" presses
// that repeat while held, binds each controller's accept and cancel buttons (swapped where the
// controller's region expects it) and names the pictures of its buttons.
//
// The game keeps it switched off (kDisabled): it then stays on the mouse with focus
// navigation off, hears no input, runs no frame step, registers no controller and names no
// pictures. Screens still ask it for gui_focus() and may hand it events.
//
//   InputExt& input = *root.add_child(std::make_unique<InputExt>(services));  // first child
//   if (input.gui_focus()) button->grab_focus();
//
// Switched on, it must be the first node under the root so that its frame step runs before
// every other one; it keeps running while the tree is paused.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/math2d.h"
#include "engine/core/signal.h"
#include "engine/input/input_event.h"
#include "engine/input/input_listener.h"
#include "engine/scene/node.h"

namespace engine {
class Input;
}  // namespace engine
class ControllerSource;

enum class InputType { MOUSE, TOUCH, KEYBOARD, CONTROLLER };

// One registered controller.
struct ControllerInput {
  int device = -1;
  std::string vendor;  // "xbox", "playstation", "switch" or "steam"
  // The button events it added to "ui_accept" and "ui_cancel"
  engine::GamepadButtonEvent input_map_ui_accept;
  engine::GamepadButtonEvent input_map_ui_cancel;
  bool lstick_updated = false;  // the left stick moved since the last frame
  engine::Vec2 lstick;          // where the left stick stands now
  std::string last_action;      // the direction held now, or empty
  double last_action_repeat_timer = 0.0;
};

struct InputExtServices {
  engine::Input& input;  // held state, the input map and the queue of made-up events
  ControllerSource* controllers = nullptr;        // none: no controller ever registers
  std::function<std::string()> locale;            // the settings' locale, read when it matters
  std::function<void(bool)> pointer_set_visible;  // none: the window's pointer
};

class InputExt : public engine::Node, public engine::InputListener {
 public:
  // This game's setting of the switch.
  static constexpr bool kDisabled = true;

  explicit InputExt(InputExtServices services, bool disabled = kDisabled);
  ~InputExt() override;

  // Emitted when the device kind or the controller in use changes.
  engine::Signal<> input_device_changed;

  // State
  bool disabled() const { return disabled_; }
  InputType type() const { return type_; }
  bool gui_focus() const { return gui_focus_; }
  int last_controller_device() const { return last_controller_device_; }
  const std::map<int, ControllerInput>& controller_input_map() const {
    return controller_input_map_;
  }

  // Settings
  float controller_deadzone = 0.5f;   // stick and axis dead zone
  double controller_echo_wait = 0.2;  // seconds between repeats of a held direction

  // Classifies one event; true when it switched the device. Does nothing while switched off.
  bool input_device_detect_change(const engine::InputEvent& event);

  // Pictures of buttons, as paths under the assets folder; empty for a device that is not
  // registered. Without a device: the controller last used.
  std::string controller_get_button_icon(int button) const;
  std::string controller_get_button_icon(int button, int device) const;
  std::string controller_get_accept_icon() const;
  std::string controller_get_accept_icon(int device) const;
  std::string controller_get_cancel_icon() const;
  std::string controller_get_cancel_icon(int device) const;
  // False for a device that is not registered.
  bool controller_swap_ab(int device) const;

  // Controllers coming and going (the controller source's notices end up here).
  void controller_add(int device, const std::string& device_name);
  void controller_remove(int device);

  void input(const engine::InputEvent& event) override;
  void process(double delta) override;

 private:
  void device_switch(InputType type, bool gui_focus, bool pointer_visible);
  void controller_switch(int device);
  void direction_hold(ControllerInput& controller, const std::string& action);
  void direction_release(ControllerInput& controller);
  void direction_send(const ControllerInput& controller, const std::string& action, bool pressed);
  void stick_step(ControllerInput& controller);
  void pad_button(const engine::GamepadButtonEvent& button);
  void stick_moved(const engine::GamepadAxisEvent& axis);
  std::string locale() const;

  InputExtServices services_;
  const bool disabled_;
  InputType type_ = InputType::MOUSE;
  bool gui_focus_ = false;
  int last_controller_device_ = -1;
  std::map<int, ControllerInput> controller_input_map_;
};
