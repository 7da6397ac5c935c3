// Bubble: the whole span starts enlarged by `scale`, shrinks just below its size and settles
// at 1, once.
#include <algorithm>
#include <array>
#include <cmath>

#include "views/text/effects/effect_math.h"
#include "views/text/effects/text_effect.h"
#include "views/text/effects/text_effects.h"

using namespace effect_math;

namespace {

constexpr std::array<TextEffectParam, 2> bubble_params{{{"scale", 1.8}, {"speed", 3.0}}};

class BubbleEffect final : public TextEffect {
 public:
  BubbleEffect() : TextEffect("bubble", bubble_params) {}

  void apply(const TextEffectSettings& settings, const engine::GlyphContext& glyph,
             engine::GlyphTransform& fx) const override {
    // The glyph index plays no part, so the span scales as one. At the default speed of 3 it is
    // done after a third of a second.
    const double p = std::min(glyph.time * settings[SPEED], 1.0);
    // Both branches give 0.9 at p = 0.7, so the scale does not jump. With the defaults, p = 0.35
    // gives 1.35, halfway from 1.8 to 0.9.
    const double scale = p < 0.7 ? lerp(settings[SCALE], 0.9, inout2(p / 0.7))
                                 : lerp(0.9, 1.0, inout2((p - 0.7) / 0.3));
    fx.scale_x = fx.scale_y = to_float(scale);
    fx.rotation = 0.0f;
  }

 private:
  // These index the settings, so their order must match bubble_params.
  enum : std::size_t { SCALE, SPEED };
};

}  // namespace

const TextEffect& bubble_effect() {
  static const BubbleEffect effect;
  return effect;
}
