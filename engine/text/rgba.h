// Rgba: a colour with straight (not premultiplied) alpha, each channel 0..1.
//
// Text styles, glyph effects and rules carry colours in this form; it knows no renderer, so the
// markup, layout and effect code stays testable without a window.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

struct Rgba {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  bool operator==(const Rgba&) const = default;
};

// Parsing
// Reads "#rrggbb", "#rrggbbaa", "#rgb", "#rgba" (the "#" may be left out) or a colour name
// such as "firebrick" (case ignored). nullopt for anything else.
std::optional<Rgba> rgba_parse(std::string_view text);
// The colour of a name from the table of common colour names; nullopt when unknown.
std::optional<Rgba> rgba_from_name(std::string_view name);

// Conversions
Rgba rgba_from_bytes(int r, int g, int b, int a = 255);
// Hue in turns (wraps), saturation and value 0..1; opaque.
Rgba rgba_from_hsv(float hue, float saturation, float value);
// Channel-wise linear blend, alpha included.
Rgba rgba_lerp(const Rgba& from, const Rgba& to, float weight);

}  // namespace engine
