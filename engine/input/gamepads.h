// Gamepads: the game controllers that are plugged in. SDL sends button and stick events only
// for controllers that are open, so this opens each one as it connects (and those already
// there at start), closes it when it goes, and tells who came and went.
//
// The input dispatcher hands it SDL's device notices (InputDispatcher::set_gamepads).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/signal.h"

union SDL_Event;
struct _SDL_GameController;
typedef struct _SDL_GameController SDL_GameController;

namespace engine {

class Gamepads {
 public:
  Gamepads();
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Signals: the device number is the one its input events carry.
  Signal<int, const std::string&> connected;  // device, the controller's own name
  Signal<int> disconnected;

  // Handles a device notice; false for any other event.
  bool handle(const SDL_Event& event);

  // The open controllers
  std::vector<int> get_devices() const;
  // Empty for a device that is not open.
  std::string get_name(int device) const;

 private:
  void open(int joystick_index);

  bool subsystem_started_ = false;  // this object holds a reference on SDL's controller part
  std::map<int, SDL_GameController*> controllers_;  // device -> open controller
};

// Shows or hides the mouse pointer over the window.
void pointer_set_visible(bool visible);

}  // namespace engine
