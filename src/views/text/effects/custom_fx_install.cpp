// The game's effects as effects of the engine's rich-text label.
#include <string>
#include <string_view>

#include "engine/text/glyph_effect.h"
#include "engine/text/tag_attributes.h"
#include "views/text/effects/custom_fx.h"
#include "views/text/effects/text_effect.h"

namespace {

// Reads the span's settings once, when the label lays the span out; the effect itself then
// runs for every glyph of every frame without parsing anything.
engine::GlyphEffect make_effect(const TextEffect& effect, const engine::TagAttributes& attributes) {
  const TextEffectSettings settings =
      effect.settings([&attributes](std::string_view name, double fallback) {
        const std::string* text = attributes.find(name);
        return text ? text_attribute_number(*text, fallback) : fallback;
      });
  // The effect works on the label's glyph itself: nothing is copied in or out per glyph.
  return [&effect, settings](const engine::GlyphContext& glyph, engine::GlyphTransform& out) {
    effect.apply(settings, glyph, out);
  };
}

}  // namespace

namespace custom_fx {

void install(engine::EffectRegistry& registry) {
  for (const TextEffect* effect : effects()) {
    registry.add_factory(effect->tag(), [effect](const engine::TagAttributes& attributes) {
      return make_effect(*effect, attributes);
    });
  }
}

}  // namespace custom_fx
