// Bubble once: each glyph hops up once, a little after the one before it.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "views/text/effects/effect_math.h"
#include "views/text/effects/text_effect.h"
#include "views/text/effects/text_effects.h"

using namespace effect_math;

namespace {

constexpr double duration = 0.4;
constexpr double stagger = 0.05;
constexpr double height = 10.0;

class BubbleOnceEffect final : public TextEffect {
 public:
  BubbleOnceEffect() : TextEffect("bubble_once", {}) {}

  void apply(const TextEffectSettings&, const engine::GlyphContext& glyph,
             engine::GlyphTransform& fx) const override {
    // Each glyph has its own clock: glyph 4 starts at 0.2 s and lands at 0.6 s.
    const double u = glyph.time - stagger * glyph.index;
    // Outside the hop the offset stays untouched. The half sine is zero at both ends, so the glyph
    // leaves and lands without a jump, with its peak of 10 at u = 0.2.
    if (u < 0.0 || u > duration) return;
    fx.offset_y -= to_float(height * std::sin(pi * u / duration));
  }
};

}  // namespace

const TextEffect& bubble_once_effect() {
  static const BubbleOnceEffect effect;
  return effect;
}
