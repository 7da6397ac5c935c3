// Lift: the glyphs hop up one after another, half of each period in the air (a negative
// height hops downward).
#include <array>
#include <cmath>

#include "views/text/effects/effect_math.h"
#include "views/text/effects/text_effect.h"
#include "views/text/effects/text_effects.h"

using namespace effect_math;

namespace {

constexpr std::array<TextEffectParam, 3> lift_params{
    {{"height", 2.0}, {"speed", 5.0}, {"delay", 0.08}}};

class LiftTextEffect final : public TextEffect {
 public:
  LiftTextEffect() : TextEffect("lift", lift_params) {}

  void apply(const TextEffectSettings& settings, const engine::GlyphContext& glyph,
             engine::GlyphTransform& fx) const override {
    fx.offset_y =
        to_float(half_sine_hop(settings[HEIGHT], settings[SPEED], settings[DELAY], glyph));
  }

 private:
  enum : std::size_t { HEIGHT, SPEED, DELAY };
};

}  // namespace

const TextEffect& lift_text_effect() {
  static const LiftTextEffect effect;
  return effect;
}
