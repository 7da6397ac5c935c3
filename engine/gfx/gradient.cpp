/*
 * Builds a colour ramp and reads it by binary search, which relies on add_point keeping the stops
 * sorted.
 */
#include "engine/gfx/gradient.h"

#include <algorithm>

namespace engine {

// Three colours land at 0, 0.5 and 1. A single one goes to 0, which avoids dividing by count - 1 =
// 0.
Gradient Gradient::even(const std::vector<Color>& colors, Interpolation mode) {
  Gradient gradient;
  gradient.set_interpolation(mode);
  const std::size_t count = colors.size();
  for (std::size_t i = 0; i < count; ++i) {
    const float offset = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
    gradient.add_point(offset, colors[i]);
  }
  return gradient;
}

void Gradient::add_point(float offset, const Color& color) {
  // After existing stops of the same offset, so equal offsets keep their insertion order.
  auto at = std::upper_bound(stops_.begin(), stops_.end(), offset,
                             [](float value, const Stop& stop) { return value < stop.offset; });
  stops_.insert(at, Stop{offset, color});
}

Color Gradient::sample(float offset) const {
  if (stops_.empty()) return WHITE;
  if (offset <= stops_.front().offset) return stops_.front().color;
  if (offset >= stops_.back().offset) return stops_.back().color;
  // Both ends are handled above, so an offset reaching this point lies strictly between the first
  // and last stop, and the stop found has one before it.
  auto next = std::upper_bound(stops_.begin(), stops_.end(), offset,
                               [](float value, const Stop& stop) { return value < stop.offset; });
  const Stop& after = *next;
  const Stop& before = *(next - 1);
  // An offset equal to a stop's own already gives that stop's colour, as upper_bound passes over
  // equal offsets.
  if (interpolation_ == Interpolation::CONSTANT) return before.color;
  const float span = after.offset - before.offset;
  // Between stops at 0.5 and 1, offset 0.75 gives 0.25 / 0.5 = 0.5, an even mix.
  const float weight = span > 0.0f ? (offset - before.offset) / span : 1.0f;
  return Color::lerp(before.color, after.color, weight);
}

}  // namespace engine
