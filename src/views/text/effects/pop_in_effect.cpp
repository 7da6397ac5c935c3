// Pop-in: pastel glyphs rise into place one after another, fading in, then a hop wave runs
// along the heading forever.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "views/text/effects/effect_math.h"
#include "views/text/effects/text_effect.h"
#include "views/text/effects/text_effects.h"

using namespace effect_math;

namespace {

constexpr double duration = 0.35;
constexpr double stagger = 0.05;
constexpr double fade = 0.15;
constexpr double rise = 40.0;
constexpr double wave_speed = 10.0;
constexpr double wave_step = 0.45;
constexpr double wave_height = 4.0;
constexpr double colour_speed = 0.3;
constexpr double saturation = 0.55;
constexpr double value = 1.0;

class PopInEffect final : public TextEffect {
 public:
  // No parameters, so attributes in the tag change nothing and `apply` ignores its settings.
  PopInEffect() : TextEffect("pop_in", {}) {}

  void apply(const TextEffectSettings&, const engine::GlyphContext& glyph,
             engine::GlyphTransform& fx) const override {
    // The hash gives each glyph its own starting hue, and 0.3 turns per second bring it round in
    // about 3.3 s. This must come before the branches, which write the opacity into the new
    // colour.
    fx.color = hsv(frac(colour_speed * glyph.time + glyph_hash(glyph.index)), saturation, value);
    const double u = glyph.time - stagger * glyph.index;
    if (u < 0.0) {
      fx.offset_y += to_float(rise);
      fx.color.a = 0.0f;
    } else if (u <= duration) {
      const double left = 1.0 - u / duration;
      // The cube makes the rise fast at first and gentle at the end: halfway, at 0.175 s, only 40
      // * 0.125 = 5 pixels are left.
      fx.offset_y += to_float(rise * left * left * left);
      // Fully opaque after 0.15 s, well before the rise ends.
      fx.color.a = to_float(std::min(u / fade, 1.0));
    } else {
      const double wave = std::sin(wave_speed * (u - duration) - wave_step * glyph.index);
      // Cutting off the negative half of the sine keeps the glyph on its line between hops instead
      // of dipping below it.
      fx.offset_y -= to_float(wave_height * std::max(wave, 0.0));
    }
  }
};

}  // namespace

const TextEffect& pop_in_effect() {
  static const PopInEffect effect;
  return effect;
}
