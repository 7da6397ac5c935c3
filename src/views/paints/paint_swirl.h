// The zoom of a paint view's swirl. Each view draws its own phase and base zoom, so two
// swatches of one paint never look alike side by side.
#pragma once

#include <cmath>

struct PaintSwirl {
  // The swirl shader's zoom before anyone set it: a view gives its copy a zoom only then.
  static constexpr float kUnsetZoom = 1.0f;

  // The zoom at `elapsed` seconds since the game started: within 0.2 of `base_zoom`.
  static double zoom(double base_zoom, double anim_phase, double elapsed) {
    return base_zoom + 0.2 * std::sin(0.5 * (elapsed + anim_phase));
  }
};
