// The game's effects as effects of the engine's rich-text label.
#include <string>
#include <string_view>

#include "engine/text/glyph_effect.h"
#include "engine/text/tag_attributes.h"
#include "views/text/effects/custom_fx.h"
#include "views/text/effects/glyph_fx.h"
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
  return [&effect, settings](const engine::GlyphContext& glyph, engine::GlyphTransform& out) {
    GlyphFx fx;
    fx.offset_x = out.offset_x;
    fx.offset_y = out.offset_y;
    fx.scale_x = out.scale_x;
    fx.scale_y = out.scale_y;
    fx.rotation = out.rotation;
    fx.color = {out.color.r, out.color.g, out.color.b, out.color.a};
    effect.apply(settings, {glyph.time, glyph.index, glyph.count}, fx);
    out.offset_x = fx.offset_x;
    out.offset_y = fx.offset_y;
    out.scale_x = fx.scale_x;
    out.scale_y = fx.scale_y;
    out.rotation = fx.rotation;
    out.color = {fx.color.r, fx.color.g, fx.color.b, fx.color.a};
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
