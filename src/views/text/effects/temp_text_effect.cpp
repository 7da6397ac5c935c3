// Temp: a fade wave runs along the letters: each fades out, stays hidden, fades back in.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "views/text/effects/effect_math.h"
#include "views/text/effects/text_effect.h"
#include "views/text/effects/text_effects.h"

using namespace effect_math;

namespace {

constexpr double letter_delay = 0.08;
constexpr double fade_out = 0.08;
constexpr double hidden = 0.08;
constexpr double fade_in = 0.16;
constexpr double gap = 1.0;

constexpr std::array<TextEffectParam, 1> temp_params{{{"length", 9.0}}};

class TempTextEffect final : public TextEffect {
 public:
  TempTextEffect() : TextEffect("temp", temp_params) {}

  void apply(const TextEffectSettings& settings, const engine::GlyphContext& glyph,
             engine::GlyphTransform& fx) const override {
    // The tag's length sizes the loop. At the default of 9 it is 0.72 + 0.08 + 0.08 + 0.16 + 1.0 =
    // 2.04 s.
    const double loop = settings[LENGTH] * letter_delay + fade_out + hidden + fade_in + gap;
    // The index is taken off after the wrap, so glyph 4 starts 0.32 s into each loop.
    const double u = posmod(glyph.time, loop) - letter_delay * glyph.index;
    // Until its turn the glyph keeps the opacity it came with.
    if (u < 0.0) return;
    // From here on the blink replaces that opacity rather than scaling it.
    fx.color.a = to_float(blink_opacity(u, fade_out, hidden, fade_in));
  }

 private:
  enum : std::size_t { LENGTH };
};

}  // namespace

const TextEffect& temp_text_effect() {
  static const TempTextEffect effect;
  return effect;
}
