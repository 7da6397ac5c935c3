// How far apart two colours of a rendered picture are: the sum of their channel differences
// (alpha aside), which the picture checks compare with a tolerance.
#pragma once

#include <cmath>

#include "engine/core/color.h"

inline float colour_distance(const engine::Color& a, const engine::Color& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}
