/*
 * Keeps the open SDL controllers in a map keyed by instance ID, filled at construction and then
 * kept current from the device events passed to handle(). A new entry emits connected and a
 * removed one emits disconnected. The map owns its handles until removal or destruction. If the
 * subsystem does not start, the map stays empty and add notices are consumed without effect.
 */
#include "engine/input/gamepads.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine {

Gamepads::Gamepads() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    log_warning(std::string("[input] no controller support: ") + SDL_GetError());
    return;
  }
  subsystem_started_ = true;
  // connected fires here before outside code can subscribe, so controllers present at start are
  // learned from get_devices().
  for (int k = 0; k < SDL_NumJoysticks(); ++k) open(k);
}

Gamepads::~Gamepads() {
  for (auto& [device, controller] : controllers_) SDL_GameControllerClose(controller);
  controllers_.clear();
  if (subsystem_started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepads::handle(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    if (subsystem_started_) open(event.cdevice.which);
    return true;
  }
  if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    auto it = controllers_.find(event.cdevice.which);  // here `which` is the device number
    if (it != controllers_.end()) {
      SDL_GameControllerClose(it->second);
      // Erased before the signal, so a handler that calls get_devices() no longer sees this
      // device.
      controllers_.erase(it);
      disconnected.emit(event.cdevice.which);
    }
    return true;
  }
  return event.type == SDL_CONTROLLERDEVICEREMAPPED;
}

void Gamepads::open(int joystick_index) {
  if (!SDL_IsGameController(joystick_index)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(joystick_index);
  if (!controller) {
    log_warning(std::string("[input] cannot open a controller: ") + SDL_GetError());
    return;
  }
  // The joystick index can shift as devices come and go; the instance ID holds for the whole
  // connection, so it is the key.
  int device = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (controllers_.count(device)) {  // the notice of one that was open already at start
    // SDL counts repeated opens of one controller, so this gives back only the extra one and the
    // stored handle stays valid.
    SDL_GameControllerClose(controller);
    return;
  }
  controllers_[device] = controller;
  const char* name = SDL_GameControllerName(controller);
  connected.emit(device, name ? std::string(name) : std::string());
}

std::vector<int> Gamepads::get_devices() const {
  std::vector<int> devices;
  for (const auto& entry : controllers_) devices.push_back(entry.first);
  return devices;
}

std::string Gamepads::get_name(int device) const {
  auto it = controllers_.find(device);
  if (it == controllers_.end()) return {};
  const char* name = SDL_GameControllerName(it->second);
  return name ? name : "";
}

void pointer_set_visible(bool visible) {
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace engine
