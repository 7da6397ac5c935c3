// Per-glyph effects of the rich-text label, registered by tag name.
//
// An effect is a pure function called for every glyph of every span its tag encloses, once a
// frame: it reads the glyph's place in the span, the span's attributes and the time since the
// label's text was set, and changes how that glyph is drawn. Nothing here knows a renderer, so
// effects are tested as plain functions.
//
//   registry.add("lift", [](const GlyphContext& glyph, GlyphTransform& out) {
//     float height = glyph.attributes->get_number("height", 2.0f);
//     out.offset_y = -height * std::sin(glyph.time * 5.0);
//   });
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"

namespace engine {

class TagAttributes;

// How one glyph is drawn this frame. Effects start from the plain glyph and set or add to it;
// nested effects run outermost first, each seeing what the outer ones made.
struct GlyphTransform {
  float offset_x = 0.0f;  // pixels, to the right
  float offset_y = 0.0f;  // pixels, downward
  float scale_x = 1.0f;   // about the glyph's centre
  float scale_y = 1.0f;
  float rotation = 0.0f;  // radians, clockwise on screen, about the glyph's centre
  Color color;            // the glyph's colour, opacity in alpha
};

// What an effect sees of one glyph.
struct GlyphContext {
  double time = 0.0;  // seconds since the label's text was set, advancing while it is visible
  int index = 0;      // of the glyph within the span, from 0
  int count = 0;      // glyphs in the span
  const TagAttributes* attributes = nullptr;  // the tag's name=value pairs; never null
  float x = 0.0f;  // the glyph's place in the label, for effects that run along a line
  char32_t code_point = 0;
};

using GlyphEffect = std::function<void(const GlyphContext&, GlyphTransform&)>;
// Makes a span's effect from the span's attributes, once, when the label's text is set: for
// effects that read their settings once instead of in every frame.
using GlyphEffectFactory = std::function<GlyphEffect(const TagAttributes& attributes)>;

// The effects a label can run, by tag name.
class EffectRegistry {
 public:
  // Registering; a tag added again replaces the earlier effect.
  void add(std::string_view tag, GlyphEffect effect);  // reads glyph.attributes as it goes
  void add_factory(std::string_view tag, GlyphEffectFactory factory);

  // Lookup
  bool contains(std::string_view tag) const;
  // The effect of one span; empty when the tag is unknown.
  GlyphEffect make(std::string_view tag, const TagAttributes& attributes) const;

 private:
  std::vector<std::pair<std::string, GlyphEffectFactory>> factories_;  // few; a scan is fastest
};

// The label's standard effects, with their attributes and defaults:
//   wave     amp 20, freq 5: the line waves up and down (amp / 10 px) as it runs along x
//   rainbow  freq 1, sat 0.8, val 0.8, speed 1: hues run along the line and over time
//   shake    rate 20, level 5: each glyph jumps to a new place (up to level / 5 px) rate times
//            a second
void add_standard_effects(EffectRegistry& registry);
void wave_effect(const GlyphContext& glyph, GlyphTransform& out);
void rainbow_effect(const GlyphContext& glyph, GlyphTransform& out);
void shake_effect(const GlyphContext& glyph, GlyphTransform& out);

}  // namespace engine
