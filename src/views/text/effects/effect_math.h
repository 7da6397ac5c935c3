// Small formulas shared by the text effects: wrapping, easing, a per-glyph hash and HSV.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/core/color.h"
#include "engine/text/glyph_effect.h"

namespace effect_math {

inline constexpr double pi = std::numbers::pi;

// a - b * floor(a / b): always in [0, b) for b above 0.
inline double posmod(double a, double b) {
  return a - b * std::floor(a / b);
}
inline double frac(double x) {
  return x - std::floor(x);
}
inline double lerp(double from, double to, double weight) {
  return from + (to - from) * weight;
}

// Quadratic ease in and out of p clamped to [0, 1].
inline double inout2(double p) {
  p = std::clamp(p, 0.0, 1.0);
  return p < 0.5 ? 2.0 * p * p : 1.0 - 2.0 * (1.0 - p) * (1.0 - p);
}
inline double outsine(double q) {
  return std::sin(q * pi / 2.0);
}
// Ease out that overshoots by an amount set by `c`.
inline double outback(double q, double c) {
  const double r = q - 1.0;
  return 1.0 + (c + 1.0) * r * r * r + c * r * r;
}

// A fixed pseudo-random value in [0, 1) for glyph index `k`: nothing stored per glyph.
inline double glyph_hash(int k) {
  return frac(std::sin(k * 12.9898) * 43758.5453);
}

// The opaque colour of hue `h` (in turns, wrapping), saturation `s` and value `v`.
inline engine::Color hsv(double h, double s, double v) {
  const double sector = frac(h) * 6.0;
  const int i = static_cast<int>(std::floor(sector)) % 6;
  const double f = sector - std::floor(sector);
  const auto p = static_cast<float>(v * (1.0 - s));
  const auto q = static_cast<float>(v * (1.0 - s * f));
  const auto t = static_cast<float>(v * (1.0 - s * (1.0 - f)));
  const auto w = static_cast<float>(v);
  switch (i) {
    case 0:
      return {w, t, p, 1.0f};
    case 1:
      return {q, w, p, 1.0f};
    case 2:
      return {p, w, t, 1.0f};
    case 3:
      return {p, q, w, 1.0f};
    case 4:
      return {t, p, w, 1.0f};
    default:
      return {w, p, q, 1.0f};
  }
}

inline engine::Color lerp(const engine::Color& from, const engine::Color& to, double weight) {
  const auto mix = [weight](float a, float b) { return static_cast<float>(lerp(a, b, weight)); };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

inline float to_float(double value) {
  return static_cast<float>(value);
}

// A setting or cycle number as a whole number for integer arithmetic. Tags in texts may write
// any number (even "inf" or "nan"), so it is cut to +-2^31 and anything not finite becomes 0.
inline std::int64_t whole_number(double value) {
  if (!std::isfinite(value)) return 0;
  constexpr double limit = 2147483648.0;
  return static_cast<std::int64_t>(std::clamp(value, -limit, limit));
}

// The hop of lift and slide: each glyph `delay` behind the one before it, out by `height`
// along a half sine, then at rest for the other half of the period 2 pi / speed.
inline double half_sine_hop(double height, double speed, double delay,
                            const engine::GlyphContext& glyph) {
  const double phase = posmod((glyph.time - glyph.index * delay) * speed, 2.0 * pi);
  return phase < pi ? -height * std::sin(phase) : 0.0;
}

// The opacity of a blink that started `u` seconds ago (u at least 0): a linear fade out, a
// hidden stretch, a linear fade in, then fully shown.
inline double blink_opacity(double u, double fade_out, double hidden, double fade_in) {
  if (u < fade_out) return 1.0 - u / fade_out;
  if (u < fade_out + hidden) return 0.0;
  if (u < fade_out + hidden + fade_in) return (u - fade_out - hidden) / fade_in;
  return 1.0;
}

}  // namespace effect_math
