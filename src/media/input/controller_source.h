// ControllerSource: the game controllers that are plugged in, as the input layer sees them:
// which are there now, their own names, and notices when one comes or goes.
//
// The game's source is the window's gamepads (GamepadsControllerSource); tests hand in a fake.
#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"

class ControllerSource {
 public:
  virtual ~ControllerSource() = default;

  // Signals: the device number is the one the controller's input events carry.
  engine::Signal<int, const std::string&> connected;  // device, the controller's own name
  engine::Signal<int> disconnected;

  virtual std::vector<int> devices() const = 0;
  // Empty for a device that is not plugged in.
  virtual std::string device_name(int device) const = 0;
};
