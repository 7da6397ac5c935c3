// Angles: the rules of the shop's motion give degrees, the canvas turns by radians.
#pragma once

#include <numbers>

constexpr float radians_from_degrees(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180.0f;
}
