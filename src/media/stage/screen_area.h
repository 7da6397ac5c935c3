// ScreenArea: the screen the game is shown on and the part of it that the screens' content
// may use, in screen pixels.
//
// On a desktop it is the window, all of it. On a phone or tablet it is the display, and the
// content keeps between the left and right edges of the display's safe area (a notch, rounded
// corners) but takes the display's full height.
#pragma once

#include "engine/core/math2d.h"

struct ScreenArea {
  engine::Vec2 screen_size;
  engine::Rect2 content;
};

// A window of that size: the content is the whole window.
ScreenArea screen_area_window(engine::Vec2 window_size);
// A phone's display with its safe area: the content spans the safe area's width and the
// display's height.
ScreenArea screen_area_display(engine::Vec2 display_size, const engine::Rect2& safe_area);
