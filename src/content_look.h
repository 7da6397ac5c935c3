// Plain values of how content looks: colours and points that definitions set as data.
//
// Definitions only describe their looks; the views turn these values into drawing.
#pragma once

#include <cstdint>

// A colour as red, green, blue and opacity bytes, written as "rrggbbaa" in the game's tables.
struct ContentColor {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  // From a 32-bit 0xrrggbbaa value.
  static constexpr ContentColor from_rgba(std::uint32_t rgba) {
    return {static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
            static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
  }
  constexpr bool operator==(const ContentColor&) const = default;
};

// A point in a view's own pixels (y grows downwards) or in an image's unit square.
struct ContentPoint {
  float x = 0.0f;
  float y = 0.0f;
  constexpr bool operator==(const ContentPoint&) const = default;
};
