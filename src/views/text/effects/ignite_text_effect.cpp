// Ignite: the glyphs flicker like flames, rising with their heat and wobbling sideways.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "views/text/effects/effect_math.h"
#include "views/text/effects/text_effect.h"
#include "views/text/effects/text_effects.h"

using namespace effect_math;

namespace {

constexpr double flicker_strength = 0.75;
constexpr engine::Color flame_cool{1.0f, 42.0f / 255.0f, 0.0f, 1.0f};             // #ff2a00
constexpr engine::Color flame_hot{1.0f, 138.0f / 255.0f, 0.0f, 1.0f};             // #ff8a00
constexpr engine::Color flame_tip{1.0f, 224.0f / 255.0f, 102.0f / 255.0f, 1.0f};  // #ffe066

constexpr std::array<TextEffectParam, 3> ignite_params{
    {{"speed", 6.0}, {"lift", 2.0}, {"wobble", 0.75}}};

class IgniteTextEffect final : public TextEffect {
 public:
  IgniteTextEffect() : TextEffect("ignite", ignite_params) {}

  void apply(const TextEffectSettings& settings, const engine::GlyphContext& glyph,
             engine::GlyphTransform& fx) const override {
    const double tau = glyph.time * settings[SPEED];
    // Both waves lie in [0, 1], and the index shifts their phases by unequal amounts, so
    // neighbours do not flicker in step. At a ratio of 2.3 the pair repeats only after ten turns
    // of `a`.
    const double a = 0.5 + 0.5 * std::sin(tau + 1.7 * glyph.index);
    const double b = 0.5 + 0.5 * std::sin(2.3 * tau + 3.1 * glyph.index);
    const double heat = std::clamp((a + b) / 2.0, 0.0, 1.0);
    // Added to the offset the glyph already holds. A heat of 0.5 at the default lift of 2 raises
    // it by 1 pixel, since y points down.
    fx.offset_y += to_float(-heat * settings[LIFT]);
    fx.offset_x += to_float(settings[WOBBLE] * std::sin(1.4 * tau + glyph.index));
    // Heat moves the colour from cool to hot; the tip is mixed in by `a` alone, at 45 percent or
    // less.
    const engine::Color flame = lerp(lerp(flame_cool, flame_hot, heat), flame_tip, 0.45 * a);
    // Three quarters flame and one quarter the colour the glyph came with, so that colour still
    // shows through.
    fx.color = lerp(fx.color, flame, flicker_strength);
  }

 private:
  enum : std::size_t { SPEED, LIFT, WOBBLE };
};

}  // namespace

const TextEffect& ignite_text_effect() {
  static const IgniteTextEffect effect;
  return effect;
}
