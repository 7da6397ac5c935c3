/*
 * Keeps a list of tag names with factories that build per-glyph effects, and defines three effects
 * that move or recolour a glyph. make() runs the matching tag's factory for one span; the effect
 * it returns is then called with a GlyphContext and changes the GlyphTransform in place. These
 * three keep no state, so equal input gives an equal result.
 */
#include "engine/text/glyph_effect.h"

#include <cmath>

#include "engine/text/color_parse.h"
#include "engine/text/tag_attributes.h"

namespace engine {

namespace {

// A fixed pseudo-random value in [0, 1) for a whole number: no state, same on every frame.
float hash01(double k) {
  double v = std::sin(k * 12.9898) * 43758.5453;
  return static_cast<float>(v - std::floor(v));
}

}  // namespace

void EffectRegistry::add(std::string_view tag, GlyphEffect effect) {
  add_factory(tag, [effect = std::move(effect)](const TagAttributes&) { return effect; });
}

void EffectRegistry::add_factory(std::string_view tag, GlyphEffectFactory factory) {
  for (auto& entry : factories_) {
    if (entry.first == tag) {
      entry.second = std::move(factory);
      return;
    }
  }
  factories_.emplace_back(std::string(tag), std::move(factory));
}

bool EffectRegistry::contains(std::string_view tag) const {
  for (const auto& entry : factories_) {
    if (entry.first == tag) return true;
  }
  return false;
}

GlyphEffect EffectRegistry::make(std::string_view tag, const TagAttributes& attributes) const {
  for (const auto& entry : factories_) {
    if (entry.first == tag) return entry.second(attributes);
  }
  // Calling this empty std::function would throw, so test it first.
  return {};
}

void wave_effect(const GlyphContext& glyph, GlyphTransform& out) {
  float amp = glyph.attributes->get_number("amp", 20.0f);
  float freq = glyph.attributes->get_number("freq", 5.0f);
  // The defaults give 20 / 10 = 2 px either way, with crests about 314 px apart (50 * 2 pi).
  out.offset_y += std::sin(freq * glyph.time + glyph.x / 50.0) * amp / 10.0f;
}

void rainbow_effect(const GlyphContext& glyph, GlyphTransform& out) {
  float freq = glyph.attributes->get_number("freq", 1.0f);
  float sat = glyph.attributes->get_number("sat", 0.8f);
  float val = glyph.attributes->get_number("val", 0.8f);
  float speed = glyph.attributes->get_number("speed", 1.0f);
  // With freq 1 and speed 1 the hues repeat every 500 px and every second.
  double hue = speed * glyph.time + freq * glyph.x / 500.0;
  // color_from_hsv returns an opaque colour, so the opacity left by outer effects is kept aside
  // and put back.
  float alpha = out.color.a;
  // Whole turns are dropped in double, before narrowing to float would cost precision at large
  // times.
  out.color = color_from_hsv(static_cast<float>(hue - std::floor(hue)), sat, val);
  out.color.a = alpha;
}

void shake_effect(const GlyphContext& glyph, GlyphTransform& out) {
  float rate = glyph.attributes->get_number("rate", 20.0f);
  float level = glyph.attributes->get_number("level", 5.0f);
  double step = std::floor(glyph.time * rate);
  // Time 0.12 at rate 20 is step 2, held for 50 ms; glyph 3 then has the key 2 * 131 + 3 * 17 =
  // 313.
  double key = step * 131.0 + glyph.index * 17.0;
  float reach = level / 5.0f;
  out.offset_x += (hash01(key) * 2.0f - 1.0f) * reach;
  out.offset_y += (hash01(key + 7.0) * 2.0f - 1.0f) * reach;
}

void add_standard_effects(EffectRegistry& registry) {
  registry.add("wave", wave_effect);
  registry.add("rainbow", rainbow_effect);
  registry.add("shake", shake_effect);
}

}  // namespace engine
