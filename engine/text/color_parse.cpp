/*
 * Turns colour text into a Color, from hex digits or from a name in a sorted table, and computes a
 * Color from hue, saturation and value. color_parse picks the route: a leading "#" commits to hex,
 * while bare text is tried as hex first and then as a name. Both routes end in rgb8, which takes
 * byte channels, whereas color_from_hsv fills float channels directly.
 */
#include "engine/text/color_parse.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

namespace engine {

namespace {

struct NamedColor {
  std::string_view name;
  unsigned rgb;
};

// Common colour names with their usual web values, sorted by name for the binary search.
constexpr std::array<NamedColor, 71> kNamedColors = {{
    {"aqua", 0x00ffff},       {"aquamarine", 0x7fffd4},  {"azure", 0xf0ffff},
    {"beige", 0xf5f5dc},      {"black", 0x000000},       {"blue", 0x0000ff},
    {"blueviolet", 0x8a2be2}, {"brown", 0xa52a2a},       {"chartreuse", 0x7fff00},
    {"chocolate", 0xd2691e},  {"coral", 0xff7f50},       {"cornflowerblue", 0x6495ed},
    {"crimson", 0xdc143c},    {"cyan", 0x00ffff},        {"darkblue", 0x00008b},
    {"darkgray", 0xa9a9a9},   {"darkgreen", 0x006400},   {"darkgrey", 0xa9a9a9},
    {"darkorange", 0xff8c00}, {"darkred", 0x8b0000},     {"darkviolet", 0x9400d3},
    {"deeppink", 0xff1493},   {"deepskyblue", 0x00bfff}, {"dimgray", 0x696969},
    {"firebrick", 0xb22222},  {"forestgreen", 0x228b22}, {"fuchsia", 0xff00ff},
    {"gold", 0xffd700},       {"goldenrod", 0xdaa520},   {"gray", 0x808080},
    {"green", 0x008000},      {"greenyellow", 0xadff2f}, {"grey", 0x808080},
    {"hotpink", 0xff69b4},    {"indianred", 0xcd5c5c},   {"indigo", 0x4b0082},
    {"ivory", 0xfffff0},      {"khaki", 0xf0e68c},       {"lavender", 0xe6e6fa},
    {"lightblue", 0xadd8e6},  {"lightgray", 0xd3d3d3},   {"lightgreen", 0x90ee90},
    {"lightgrey", 0xd3d3d3},  {"lime", 0x00ff00},        {"limegreen", 0x32cd32},
    {"magenta", 0xff00ff},    {"maroon", 0x800000},      {"navy", 0x000080},
    {"olive", 0x808000},      {"orange", 0xffa500},      {"orangered", 0xff4500},
    {"orchid", 0xda70d6},     {"pink", 0xffc0cb},        {"plum", 0xdda0dd},
    {"purple", 0x800080},     {"red", 0xff0000},         {"royalblue", 0x4169e1},
    {"salmon", 0xfa8072},     {"seagreen", 0x2e8b57},    {"silver", 0xc0c0c0},
    {"skyblue", 0x87ceeb},    {"slategray", 0x708090},   {"steelblue", 0x4682b4},
    {"tan", 0xd2b48c},        {"teal", 0x008080},        {"tomato", 0xff6347},
    {"turquoise", 0x40e0d0},  {"violet", 0xee82ee},      {"white", 0xffffff},
    {"yellow", 0xffff00},     {"yellowgreen", 0x9acd32},
}};

// The casts keep the low eight bits, so callers pass 0..255; 256 would wrap to 0.
Color rgb8(int r, int g, int b, int a = 255) {
  return Color::from_rgba8(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                           static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(a));
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Color> parse_hex(std::string_view digits) {
  int values[8] = {};
  for (std::size_t k = 0; k < digits.size(); ++k) {
    values[k] = hex_digit(digits[k]);
    if (values[k] < 0) return std::nullopt;
  }
  switch (digits.size()) {
    case 3:
    case 4: {
      // One digit times 17 repeats it as a byte: "a" gives 10 * 17 = 170 = 0xaa, and "f" reaches
      // the full 255.
      int a = digits.size() == 4 ? values[3] * 17 : 255;
      return rgb8(values[0] * 17, values[1] * 17, values[2] * 17, a);
    }
    case 6:
    case 8: {
      int a = digits.size() == 8 ? values[6] * 16 + values[7] : 255;
      return rgb8(values[0] * 16 + values[1], values[2] * 16 + values[3],
                  values[4] * 16 + values[5], a);
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<Color> color_from_name(std::string_view name) {
  std::string lower(name);
  // The table is in lower case. std::tolower needs a value in the unsigned char range, which a
  // negative char is not.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto by_name = [](const NamedColor& entry, std::string_view key) { return entry.name < key; };
  auto it =
      std::lower_bound(kNamedColors.begin(), kNamedColors.end(), std::string_view(lower), by_name);
  // lower_bound stops at the first name not less than the key, so "blu" lands on "blue" and must
  // be compared before it counts as found.
  if (it == kNamedColors.end() || it->name != lower) return std::nullopt;
  return rgb8((it->rgb >> 16) & 0xff, (it->rgb >> 8) & 0xff, it->rgb & 0xff);
}

std::optional<Color> color_parse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text.front() == '#') return parse_hex(text.substr(1));
  // No name in the table is made of hex digits alone, so trying hex first hides none; a new name
  // such as "facade" would be read as digits.
  if (auto hex = parse_hex(text)) return hex;
  return color_from_name(text);
}

Color color_from_hsv(float hue, float saturation, float value) {
  // Dropping the whole turns also handles negative hues: -0.75 and 0.25 both give h = 1.5.
  float h = (hue - std::floor(hue)) * 6.0f;
  // A tiny negative hue can round up to a full 6.0, which the remainder brings back to sector 0.
  int sector = static_cast<int>(h) % 6;
  float f = h - std::floor(h);
  float p = value * (1.0f - saturation);
  float q = value * (1.0f - saturation * f);
  float t = value * (1.0f - saturation * (1.0f - f));
  switch (sector) {
    case 0:
      return {value, t, p, 1.0f};
    case 1:
      // For hue 0.25 at full saturation and value, f and q are both 0.5, giving (0.5, 1, 0),
      // halfway from yellow to green.
      return {q, value, p, 1.0f};
    case 2:
      return {p, value, t, 1.0f};
    case 3:
      return {p, q, value, 1.0f};
    case 4:
      return {t, p, value, 1.0f};
    default:
      return {value, p, q, 1.0f};
  }
}

}  // namespace engine
