// Whether SDL's video driver shows the game's window to anyone. With no display to open on,
// SDL falls back to drivers that draw into memory only: the game then runs with nothing on
// any screen, and the player should hear why.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The warning to log for a video driver that shows no window ("offscreen", "dummy"); none
// for one that does.
std::optional<std::string> video_driver_warning(std::string_view driver);

// Logs that warning for SDL's video driver in use, once the window is open.
void video_driver_warn_when_hidden();
