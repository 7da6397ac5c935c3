// Slide: the lift on the x axis; the glyphs nudge left one after another.
#include <array>
#include <cmath>

#include "views/text/effects/effect_math.h"
#include "views/text/effects/text_effect.h"
#include "views/text/effects/text_effects.h"

using namespace effect_math;

namespace {

// In this effect "height" is a distance along x; a negative one nudges the glyphs to the right.
constexpr std::array<TextEffectParam, 3> slide_params{
    {{"height", 3.0}, {"speed", 5.0}, {"delay", 0.08}}};

class SlideTextEffect final : public TextEffect {
 public:
  SlideTextEffect() : TextEffect("slide", slide_params) {}

  void apply(const TextEffectSettings& settings, const engine::GlyphContext& glyph,
             engine::GlyphTransform& fx) const override {
    // The same hop as the lift's, written to x. It replaces the horizontal offset the glyph came
    // with and leaves the vertical one alone.
    fx.offset_x =
        to_float(half_sine_hop(settings[HEIGHT], settings[SPEED], settings[DELAY], glyph));
  }

 private:
  enum : std::size_t { HEIGHT, SPEED, DELAY };
};

}  // namespace

const TextEffect& slide_text_effect() {
  static const SlideTextEffect effect;
  return effect;
}
