#include "app/video_driver.h"

std::optional<std::string> video_driver_warning(std::string_view driver) {
  // SDL's drivers without a screen: "evdev" is the dummy driver reading input devices.
  for (std::string_view hidden : {"offscreen", "dummy", "evdev"}) {
    if (driver != hidden) continue;
    return "[main] the video driver \"" + std::string(driver) +
           "\" shows no window: the game runs but nothing is on screen (no display found? "
           "set DISPLAY or WAYLAND_DISPLAY, or start with --headless)";
  }
  return std::nullopt;
}
