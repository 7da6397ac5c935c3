// Gradient: a colour ramp over 0..1, as particles use it over their lifetime.
//
// Stops are kept sorted by offset. Before the first stop the first colour holds, after the
// last the last. CONSTANT interpolation gives each stop's colour until the next stop (the
// "no blending" ramps that paint bursts use); LINEAR blends between neighbours.
#pragma once

#include <vector>

#include "engine/core/color.h"

namespace engine {

class Gradient {
 public:
  enum class Interpolation { LINEAR, CONSTANT };

  Gradient() = default;
  // The colours spread evenly from 0 to 1 (one colour: a constant ramp).
  static Gradient even(const std::vector<Color>& colors, Interpolation mode);

  void add_point(float offset, const Color& color);
  void clear() { stops_.clear(); }
  void set_interpolation(Interpolation mode) { interpolation_ = mode; }
  Interpolation get_interpolation() const { return interpolation_; }
  bool empty() const { return stops_.empty(); }
  int point_count() const { return static_cast<int>(stops_.size()); }

  // White when there are no stops, so an empty ramp changes nothing.
  Color sample(float offset) const;

 private:
  struct Stop {
    float offset;
    Color color;
  };
  std::vector<Stop> stops_;
  Interpolation interpolation_ = Interpolation::LINEAR;
};

}  // namespace engine
