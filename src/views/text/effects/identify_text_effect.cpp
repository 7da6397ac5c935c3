// Identify: a brightening scan lifts the glyphs one after another, then pauses.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "views/text/effects/effect_math.h"
#include "views/text/effects/text_effect.h"
#include "views/text/effects/text_effects.h"

using namespace effect_math;

namespace {

constexpr double dim_opacity = 0.35;

// The base class keeps only a span over this array, so the array must outlive the effect. Its
// order must match the enum that indexes the settings.
constexpr std::array<TextEffectParam, 4> identify_params{
    {{"speed", 5.0}, {"delay", 0.08}, {"lift", 3.0}, {"pause", 0.8}}};

class IdentifyTextEffect final : public TextEffect {
 public:
  IdentifyTextEffect() : TextEffect("identify", identify_params) {}

  void apply(const TextEffectSettings& settings, const engine::GlyphContext& glyph,
             engine::GlyphTransform& fx) const override {
    // Ten glyphs at the defaults give 0.8 + 0.2 + 0.8 = 1.8 s. The last one starts at 0.72 s and
    // is done at 0.92 s, so all rest lit for 0.88 s.
    const double cycle = glyph.count * settings[DELAY] + 1.0 / settings[SPEED] + settings[PAUSE];
    const double u = posmod(glyph.time, cycle) - glyph.index * settings[DELAY];
    if (u < 0.0) {
      fx.color.a = to_float(dim_opacity);
      return;
    }
    const double p = std::min(u * settings[SPEED], 1.0);
    // The sine is zero at both ends, so the glyph returns to its line, while its opacity stays at
    // 1 until the cycle wraps.
    fx.offset_y = to_float(-settings[LIFT] * std::sin(pi * p));
    fx.color.a = to_float(lerp(dim_opacity, 1.0, p));
  }

 private:
  enum : std::size_t { SPEED, DELAY, LIFT, PAUSE };
};

}  // namespace

const TextEffect& identify_text_effect() {
  static const IdentifyTextEffect effect;
  return effect;
}
