// The margins that keep a screen's content between two aspect ratios (width over height) and
// inside the screen area's content rectangle.
//
// The content rectangle is narrowed (bands left and right) when it is wider than
// `max_aspect_ratio`, or shortened (bands above and below) when it is narrower than
// `min_aspect_ratio`; a limit of 0 or less is off. The margins are the distances from the
// screen's edges to that rectangle, turned from screen pixels into viewport units and rounded
// up to whole units.
#pragma once

#include <array>

#include "engine/core/math2d.h"
#include "media/stage/screen_area.h"

struct AspectLimits {
  float min_aspect_ratio = 1.6f;
  float max_aspect_ratio = 2.0f;
};

// The content rectangle within the aspect limits, centred where it was cut, in screen pixels.
engine::Rect2 screen_content_rect(const ScreenArea& area, const AspectLimits& limits);

// Left, top, right, bottom, in viewport units (indexed by engine::Side).
std::array<int, 4> screen_margins(const ScreenArea& area, engine::Vec2 viewport_size,
                                  const AspectLimits& limits);
