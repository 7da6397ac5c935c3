/*
 * Blends colours and converts them between floats, bytes and hex text. Blending doesn't clamp, so
 * channels can leave 0..1; the clamp comes only in to_byte, when a channel is read as a byte.
 */
#include "engine/core/color.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Clamping first keeps the cast in range; 0.5 becomes 127.5 and rounds to 128.
std::uint8_t to_byte(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Each channel covers a share of its distance to 1: 0.2 lightened by 0.5 gives 0.6.
Color Color::lightened(float amount) const {
  return {r + (1.0f - r) * amount, g + (1.0f - g) * amount, b + (1.0f - b) * amount, a};
}

Color Color::darkened(float amount) const {
  return {r * (1.0f - amount), g * (1.0f - amount), b * (1.0f - amount), a};
}

Color Color::lerp(const Color& from, const Color& to, float weight) {
  return {from.r + (to.r - from.r) * weight, from.g + (to.g - from.g) * weight,
          from.b + (to.b - from.b) * weight, from.a + (to.a - from.a) * weight};
}

std::optional<Color> Color::from_hex(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  // Both lengths are even, so the loop can read digits in pairs without running past the end.
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  // Alpha starts opaque for six-digit texts: "ff8000" gives 255, 128, 0, 255.
  std::uint8_t bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int high = hex_digit(text[i]);
    const int low = hex_digit(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return from_rgba8(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::uint8_t Color::r8() const {
  return to_byte(r);
}
std::uint8_t Color::g8() const {
  return to_byte(g);
}
std::uint8_t Color::b8() const {
  return to_byte(b);
}
std::uint8_t Color::a8() const {
  return to_byte(a);
}

}  // namespace engine
