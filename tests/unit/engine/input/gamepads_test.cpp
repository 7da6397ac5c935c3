/*
 * Checks that Gamepads claims controller connection events even when they name a device it does
 * not know, and that such events raise no signal.
 */
#include "engine/input/gamepads.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Gamepads, DeviceNoticesAreTakenAndUnknownDevicesIgnored) {
  Gamepads gamepads;
  int connected = 0, disconnected = 0;
  gamepads.connected.connect([&](int, const std::string&) { ++connected; });
  gamepads.disconnected.connect([&](int) { ++disconnected; });

  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  removed.cdevice.which = 77;
  EXPECT_TRUE(gamepads.handle(removed));
  SDL_Event added{};
  added.type = SDL_CONTROLLERDEVICEADDED;
  added.cdevice.which = 99;  // no such joystick here
  EXPECT_TRUE(gamepads.handle(added));
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  // The result tells whether the event was a device notice, not whether a gamepad came or went.
  EXPECT_FALSE(gamepads.handle(key));

  EXPECT_EQ(connected, 0);
  EXPECT_EQ(disconnected, 0);
  EXPECT_EQ(gamepads.get_name(77), "");
}

}  // namespace
}  // namespace engine
