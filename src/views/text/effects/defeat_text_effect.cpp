// Defeat: dull blue glyphs fall into place one after another, fading in, then sag now and
// then forever.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "views/text/effects/effect_math.h"
#include "views/text/effects/text_effect.h"
#include "views/text/effects/text_effects.h"

using namespace effect_math;

namespace {

constexpr double duration = 0.5;
constexpr double stagger = 0.08;
constexpr double fade = 0.3;
constexpr double fall_height = 30.0;
constexpr double droop_speed = 2.0;
constexpr double droop_step = 0.3;
constexpr double droop_height = 3.0;

class DefeatTextEffect final : public TextEffect {
 public:
  DefeatTextEffect() : TextEffect("defeat", {}) {}

  void apply(const TextEffectSettings&, const engine::GlyphContext& glyph,
             engine::GlyphTransform& fx) const override {
    const double u = glyph.time - stagger * glyph.index;
    // Hue drifts between 0.45 and 0.75, with the hash giving each glyph its own phase. This comes
    // before the branches because hsv returns an opaque colour, whose alpha they then lower.
    fx.color = hsv(0.6 + 0.15 * std::sin(0.05 * glyph.time + glyph_hash(glyph.index)), 0.25, 0.55);
    if (u < 0.0) {
      fx.offset_y -= to_float(fall_height);
      fx.color.a = 0.0f;
    } else if (u <= duration) {
      const double fallen = u / duration;
      // Squaring makes the fall speed up: halfway through, at u = 0.25, the glyph is still 22.5 of
      // 30 above its place. It is fully opaque from u = 0.3, before it lands.
      fx.offset_y -= to_float(fall_height * (1.0 - fallen * fallen));
      fx.color.a = to_float(std::min(u / fade, 1.0));
    } else {
      // The max below drops the upward half of the wave, so in each period of pi seconds a glyph
      // sags by up to 3 for one half and rests for the other.
      const double droop = -std::sin(droop_speed * (u - duration) - droop_step * glyph.index);
      fx.offset_y += to_float(droop_height * std::max(droop, 0.0));
    }
  }
};

}  // namespace

const TextEffect& defeat_text_effect() {
  static const DefeatTextEffect effect;
  return effect;
}
