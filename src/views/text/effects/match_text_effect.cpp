// Match: the first letters blink out and in one after another, then all rest a while.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "views/text/effects/effect_math.h"
#include "views/text/effects/text_effect.h"
#include "views/text/effects/text_effects.h"

using namespace effect_math;

namespace {

// Six entries fill text_effect_params_max, where the settings reader stops, so a seventh would not
// be read.
constexpr std::array<TextEffectParam, 6> match_params{{{"letters", 5.0},
                                                       {"fade_out", 0.04},
                                                       {"hidden", 0.05},
                                                       {"fade_in", 0.02},
                                                       {"gap", 0.02},
                                                       {"pause", 0.7}}};

class MatchTextEffect final : public TextEffect {
 public:
  MatchTextEffect() : TextEffect("match", match_params) {}

  void apply(const TextEffectSettings& settings, const engine::GlyphContext& glyph,
             engine::GlyphTransform& fx) const override {
    // One letter's slot, 0.04 + 0.05 + 0.02 + 0.02 = 0.13 s at the defaults. Five slots and the
    // pause make a cycle of 1.35 s.
    const double step = settings[FADE_OUT] + settings[HIDDEN] + settings[FADE_IN] + settings[GAP];
    const double cycle = settings[LETTERS] * step + settings[PAUSE];
    // Negative until the glyph's slot begins: glyph 2 starts 0.26 s into each cycle and is fully
    // opaque before that.
    const double u = posmod(glyph.time, cycle) - glyph.index * step;
    const double opacity =
        u < 0.0 ? 1.0 : blink_opacity(u, settings[FADE_OUT], settings[HIDDEN], settings[FADE_IN]);
    fx.color.a = to_float(opacity);
  }

 private:
  // These index the settings, which are filled in the order of match_params, so a change of order
  // must be made in both.
  enum : std::size_t { LETTERS, FADE_OUT, HIDDEN, FADE_IN, GAP, PAUSE };
};

}  // namespace

const TextEffect& match_text_effect() {
  static const MatchTextEffect effect;
  return effect;
}
