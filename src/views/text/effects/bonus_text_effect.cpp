// Bonus: a hop wave runs along the span forever while each glyph jitters by a pixel.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "views/text/effects/effect_math.h"
#include "views/text/effects/text_effect.h"
#include "views/text/effects/text_effects.h"

using namespace effect_math;

namespace {

class BonusTextEffect final : public TextEffect {
 public:
  BonusTextEffect() : TextEffect("bonus", {}) {}

  void apply(const TextEffectSettings&, const engine::GlyphContext& glyph,
             engine::GlyphTransform& fx) const override {
    const double wave = std::sin(10.0 * glyph.time - 0.45 * glyph.index);
    fx.offset_y += to_float(-4.0 * std::max(wave, 0.0));
    fx.offset_x += to_float(std::sin(16.0 * glyph.time + glyph.index));
  }
};

}  // namespace

const TextEffect& bonus_text_effect() {
  static const BonusTextEffect effect;
  return effect;
}
