/*
 * Checks SDL's current video driver against a short list of names and logs a warning on a match.
 */
#include "app/video_driver.h"

#include <SDL.h>

#include "engine/core/log.h"

std::optional<std::string> video_driver_warning(std::string_view driver) {
  // SDL's drivers without a screen: "evdev" is the dummy driver reading input devices.
  for (std::string_view hidden : {"offscreen", "dummy", "evdev"}) {
    // Names must match exactly: "x11" passes all three and ends in no warning.
    if (driver != hidden) continue;
    return "[main] the video driver \"" + std::string(driver) +
           "\" shows no window: the game runs but nothing is on screen (no display found? "
           "set DISPLAY or WAYLAND_DISPLAY, or start with --headless)";
  }
  return std::nullopt;
}

void video_driver_warn_when_hidden() {
  const char* driver = SDL_GetCurrentVideoDriver();
  // SDL gives null before video is initialised, and a string_view can't be built from null.
  const auto warning = video_driver_warning(driver ? driver : "");
  if (warning) engine::log_warning(*warning);
}
