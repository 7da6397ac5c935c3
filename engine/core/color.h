// Color: a linear RGBA colour with float channels, usually in 0..1.
//
// Modulation multiplies channel by channel, which is how own and inherited opacity combine
// down the canvas tree. Hex texts are "rrggbb" or "rrggbbaa", with or without a leading '#'.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f)
      : r(red), g(green), b(blue), a(alpha) {}

  constexpr Color operator*(const Color& other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  constexpr bool operator==(const Color&) const = default;

  // Towards white / black by `amount` (0..1), keeping alpha.
  Color lightened(float amount) const;
  Color darkened(float amount) const;
  Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
  static Color lerp(const Color& from, const Color& to, float weight);

  static std::optional<Color> from_hex(std::string_view text);
  static constexpr Color from_rgba8(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                    std::uint8_t alpha = 255) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
  }
  // Channels clamped to 0..1 and rounded to bytes.
  std::uint8_t r8() const;
  std::uint8_t g8() const;
  std::uint8_t b8() const;
  std::uint8_t a8() const;
};

// Named colours the engine itself uses.
inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color TRANSPARENT{0, 0, 0, 0};

}  // namespace engine
