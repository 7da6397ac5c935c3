// Reveal: a wave runs along the span: each glyph sinks and squashes, jumps above its line
// stretched, and settles, then rests until the wave comes round again.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "views/text/effects/effect_math.h"
#include "views/text/effects/text_effect.h"
#include "views/text/effects/text_effects.h"

using namespace effect_math;

namespace {

constexpr double motion = 0.85;
constexpr double squash_end = 0.35;
constexpr double jump_end = 0.65;
constexpr double stretch = 1.12;
constexpr double tilt = 0.08;
constexpr double jump_above = 0.45;
constexpr double overshoot = 1.70158;

constexpr std::array<TextEffectParam, 6> reveal_params{{{"height", 3.0},
                                                        {"delay", 0.08},
                                                        {"speed", 1.0},
                                                        {"rest", 1.0},
                                                        {"squash", 0.75},
                                                        {"pop", 1.08}}};

class RevealTextEffect final : public TextEffect {
 public:
  RevealTextEffect() : TextEffect("reveal", reveal_params) {}

  void apply(const TextEffectSettings& settings, const engine::GlyphContext& glyph,
             engine::GlyphTransform& fx) const override {
    // The delay is taken off the scaled time, so at speed 2 a delay of 0.08 lasts 0.04 s on
    // screen.
    const double tau = glyph.time * settings[SPEED] - glyph.index * settings[DELAY];
    // Glyphs whose turn has not come yet have a negative tau, which wraps into the rest. At time 0
    // and the defaults, glyph 3 has tau -0.24 and c = 1.85 - 0.24 = 1.61, past the motion, so it
    // stays still until its turn.
    const double c = posmod(tau, motion + settings[REST]);
    // At rest the glyph keeps the state it came with, untouched.
    if (c > motion) return;
    const double height = settings[HEIGHT];
    const double p = c / motion;
    double y = 0.0, scale_x = 1.0, scale_y = 1.0, rotation = 0.0;
    // Each phase starts from the values the one before ended on, so the motion has no jumps; a
    // changed end value must be changed in the next phase too. At the default height of 3, y runs
    // 0, 3, -1.35, 0 and scale_x runs 1, 0.75, 1.08, 1.
    if (p < squash_end) {
      const double e = outsine(p / squash_end);
      y = e * height;
      scale_x = lerp(1.0, settings[SQUASH], e);
      scale_y = lerp(1.0, stretch, e);
      rotation = lerp(0.0, -tilt, e);
    } else if (p < jump_end) {
      // p is rescaled so that each easing runs from 0 to 1 within its own phase: p = 0.5 lies
      // halfway between 0.35 and 0.65 and gives 0.5.
      const double e = outback((p - squash_end) / (jump_end - squash_end), overshoot);
      y = lerp(height, -jump_above * height, e);
      scale_x = lerp(settings[SQUASH], settings[POP], e);
      scale_y = lerp(stretch, settings[POP], e);
      rotation = lerp(-tilt, tilt, e);
    } else {
      const double e = outsine((p - jump_end) / (1.0 - jump_end));
      y = lerp(-jump_above * height, 0.0, e);
      scale_x = scale_y = lerp(settings[POP], 1.0, e);
      rotation = lerp(tilt, 0.0, e);
    }
    fx.offset_y += to_float(y);
    // Rotated, then scaled in its own axes, on top of what the glyph already holds.
    fx.rotation += to_float(rotation);
    fx.scale_x *= to_float(scale_x);
    fx.scale_y *= to_float(scale_y);
  }

 private:
  enum : std::size_t { HEIGHT, DELAY, SPEED, REST, SQUASH, POP };
};

}  // namespace

const TextEffect& reveal_text_effect() {
  static const RevealTextEffect effect;
  return effect;
}
