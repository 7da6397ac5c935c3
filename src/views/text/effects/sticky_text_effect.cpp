// Sticky: in each cycle one of the first `count` glyphs, picked by a hash of the cycle
// number, sinks slowly and springs back.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "views/text/effects/effect_math.h"
#include "views/text/effects/text_effect.h"
#include "views/text/effects/text_effects.h"

using namespace effect_math;

namespace {

constexpr double drop_end = 0.8;

// The glyph that moves in cycle `cycle`.
int chosen_index(std::int64_t cycle, std::int64_t count, std::int64_t seed) {
  // A count of zero would make the remainder below divide by zero.
  if (count <= 0) return 0;
  const auto argument = static_cast<double>(127 * cycle + 311 * seed);
  // The pick depends only on the cycle, count and seed, so every glyph of the span works out the
  // same answer by itself, with no shared state. The fraction is scaled to the count: 0.5 of 6
  // gives glyph 3.
  const std::int64_t pick = whole_number(
      std::floor(frac(std::sin(argument) * 43758.5453123) * static_cast<double>(count)));
  // The remainder keeps the index below the count even if the product rounds up to it.
  return static_cast<int>(pick % count);
}

constexpr std::array<TextEffectParam, 6> sticky_params{{{"height", 12.0},
                                                        {"duration", 1.5},
                                                        {"pause", 0.2},
                                                        {"count", 6.0},
                                                        {"seed", 12.0},
                                                        {"bounce", 3.0}}};

class StickyTextEffect final : public TextEffect {
 public:
  StickyTextEffect() : TextEffect("sticky", sticky_params) {}

  void apply(const TextEffectSettings& settings, const engine::GlyphContext& glyph,
             engine::GlyphTransform& fx) const override {
    const double cycle_length = settings[DURATION] + settings[PAUSE];
    // At the defaults a cycle lasts 1.7 s, so time 4.0 falls in cycle 2 with u = 0.6 and p = 0.4.
    // The sink is then outsine(0.5), about 0.71, or 8.5 pixels.
    const std::int64_t cycle = whole_number(std::floor(glyph.time / cycle_length));
    const int chosen =
        chosen_index(cycle, whole_number(settings[COUNT]), whole_number(settings[SEED]));
    // The count comes from the tag, not from the span's length. In a span of four glyphs a pick of
    // 4 or 5 matches none, and nothing moves in that cycle.
    if (glyph.index != chosen) return;
    const double u = posmod(glyph.time, cycle_length);
    if (u > settings[DURATION]) return;
    const double p = u / settings[DURATION];
    // The drop takes the first 80 percent of the motion and the return the rest. outback passes 1
    // before it settles, so the sink turns negative and the glyph springs above its line for a
    // moment.
    const double sink = p < drop_end
                            ? outsine(p / drop_end)
                            : 1.0 - outback((p - drop_end) / (1.0 - drop_end), settings[BOUNCE]);
    fx.offset_y = to_float(settings[HEIGHT] * sink);
  }

 private:
  enum : std::size_t { HEIGHT, DURATION, PAUSE, COUNT, SEED, BOUNCE };
};

}  // namespace

const TextEffect& sticky_text_effect() {
  static const StickyTextEffect effect;
  return effect;
}
