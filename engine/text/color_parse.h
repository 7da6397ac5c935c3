// Colours as the markup writes them: "#rrggbb", "#rrggbbaa", "#rgb", "#rgba" (the "#" may be
// left out) or a common colour name such as "firebrick"; and colours from hue, saturation and
// value for the effects that run through the hues.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/color.h"

namespace engine {

// nullopt for anything that is not a colour.
std::optional<Color> color_parse(std::string_view text);
// The colour of a name from the table of common colour names (case ignored); nullopt when
// unknown.
std::optional<Color> color_from_name(std::string_view name);
// Hue in turns (wraps), saturation and value 0..1; opaque.
Color color_from_hsv(float hue, float saturation, float value);

}  // namespace engine
