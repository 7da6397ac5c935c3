// The game's effects as effects of the engine's rich-text label.
#include <string>
#include <string_view>

#include "engine/text/glyph_effect.h"
#include "engine/text/tag_attributes.h"
#include "rich_text/effects/custom_fx.h"
#include "rich_text/effects/glyph_fx.h"
#include "rich_text/effects/text_effect.h"

namespace {

// Runs once per glyph and keeps nothing between calls: the settings are read anew from the tag's
// attributes, the engine's values are copied into a GlyphFx, and the changed ones are copied back.
void run_effect(const TextEffect& effect, const engine::GlyphContext& glyph,
                engine::GlyphTransform& out) {
  const engine::TagAttributes& attributes = *glyph.attributes;
  const TextEffectSettings settings =
      effect.settings([&attributes](std::string_view name, double fallback) {
        // An attribute the tag leaves out takes the default that the effect passes in as
        // `fallback`.
        const std::string* text = attributes.find(name);
        return text ? text_attribute_number(*text, fallback) : fallback;
      });
  GlyphFx fx;
  // The effect starts from what `out` already holds, so a value it leaves alone goes back
  // unchanged.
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
}

}  // namespace

namespace custom_fx {

void install(engine::EffectRegistry& registry) {
  for (const TextEffect* effect : effects()) {
    // The callback copies the pointer, not the effect, so the effects must outlive the registry's
    // callbacks.
    registry.add(effect->tag(),
                 [effect](const engine::GlyphContext& glyph, engine::GlyphTransform& out) {
                   run_effect(*effect, glyph, out);
                 });
  }
}

}  // namespace custom_fx
