// Counting the pixels of a rectangle of a rendered picture that are near a colour, or off it,
// by colour_distance with a tolerance: what the picture checks compare.
#pragma once

#include "colour_distance.h"
#include "engine/gfx/image.h"
#include "engine/core/math2d.h"

inline int pixels_near(const engine::Image& image, const engine::Rect2& rect,
                       const engine::Color& colour, float within) {
  int count = 0;
  for (int y = static_cast<int>(rect.position.y); y < static_cast<int>(rect.end().y); ++y) {
    for (int x = static_cast<int>(rect.position.x); x < static_cast<int>(rect.end().x); ++x) {
      if (colour_distance(image.get_pixel(x, y), colour) < within) ++count;
    }
  }
  return count;
}

inline int pixels_off(const engine::Image& image, const engine::Rect2& rect,
                      const engine::Color& colour, float within) {
  int count = 0;
  for (int y = static_cast<int>(rect.position.y); y < static_cast<int>(rect.end().y); ++y) {
    for (int x = static_cast<int>(rect.position.x); x < static_cast<int>(rect.end().x); ++x) {
      if (colour_distance(image.get_pixel(x, y), colour) >= within) ++count;
    }
  }
  return count;
}
