// Restoring the window's place and size from the settings file at start-up.
//
// A stored rectangle is taken only when it fits the screen the window is on and lies at least
// partly on one of the present screens (a screen unplugged since the last game would otherwise
// leave the window where nobody can see it); else the window is centred on its screen, shrunk
// to that screen first when the screen is smaller than 1920 by 1080. A stored width or height
// below 1 is never taken.
#pragma once

class SettingsWindow;
struct WindowRect;

void window_rect_restore(SettingsWindow& window, const WindowRect& stored);

// Whether two rectangles share at least one pixel.
bool window_rects_overlap(const WindowRect& a, const WindowRect& b);
