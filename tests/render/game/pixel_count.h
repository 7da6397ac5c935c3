// Counting the pixels of a rectangle of a rendered picture that are near a colour, or off it,
// by colour_distance with a tolerance, or that pass any test of their own: what the picture
// checks compare. The part of the rectangle outside the picture counts for nothing.
#pragma once

#include <algorithm>

#include "colour_distance.h"
#include "engine/core/math2d.h"
#include "engine/gfx/image.h"

template <class Wanted>
int pixels_where(const engine::Image& image, const engine::Rect2& rect, Wanted wanted) {
  const int top = std::max(0, static_cast<int>(rect.position.y));
  const int bottom = std::min(image.height(), static_cast<int>(rect.end().y));
  const int left = std::max(0, static_cast<int>(rect.position.x));
  const int right = std::min(image.width(), static_cast<int>(rect.end().x));
  int count = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (wanted(image.get_pixel(x, y))) ++count;
    }
  }
  return count;
}

inline int pixels_near(const engine::Image& image, const engine::Rect2& rect,
                       const engine::Color& colour, float within) {
  return pixels_where(image, rect, [&](const engine::Color& pixel) {
    return colour_distance(pixel, colour) < within;
  });
}

inline int pixels_off(const engine::Image& image, const engine::Rect2& rect,
                      const engine::Color& colour, float within) {
  return pixels_where(image, rect, [&](const engine::Color& pixel) {
    return colour_distance(pixel, colour) >= within;
  });
}
