// Bar: the glyphs start bunched to the left, glyph i by i x spacing, and spread to their
// places once, in 1 / speed seconds.
#include <algorithm>
#include <array>
#include <cmath>

#include "views/text/effects/effect_math.h"
#include "views/text/effects/text_effect.h"
#include "views/text/effects/text_effects.h"

using namespace effect_math;

namespace {

constexpr std::array<TextEffectParam, 2> bar_params{{{"speed", 2.0}, {"spacing", 10.0}}};

class BarTextEffect final : public TextEffect {
 public:
  BarTextEffect() : TextEffect("bar", bar_params) {}

  void apply(const TextEffectSettings& settings, const engine::GlyphContext& glyph,
             engine::GlyphTransform& fx) const override {
    const double spread = inout2(std::min(glyph.time * settings[SPEED], 1.0));
    fx.offset_x = to_float(-glyph.index * settings[SPACING] * (1.0 - spread));
  }

 private:
  enum : std::size_t { SPEED, SPACING };
};

}  // namespace

const TextEffect& bar_text_effect() {
  static const BarTextEffect effect;
  return effect;
}
