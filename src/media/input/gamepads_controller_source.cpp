/*
 * Passes the engine's gamepad notices on through the signals inherited from ControllerSource and
 * answers queries straight from the engine's list, keeping no copy of its own that could go stale.
 */
#include "media/input/gamepads_controller_source.h"

#include "engine/input/gamepads.h"

GamepadsControllerSource::GamepadsControllerSource(engine::Gamepads& gamepads)
    : gamepads_(gamepads) {
  gamepads_.connected.connect(
      this, [this](int device, const std::string& name) { connected.emit(device, name); });
  gamepads_.disconnected.connect(this, [this](int device) { disconnected.emit(device); });
}

std::vector<int> GamepadsControllerSource::devices() const {
  return gamepads_.get_devices();
}

std::string GamepadsControllerSource::device_name(int device) const {
  return gamepads_.get_name(device);
}
