// TextEffect: one of the game's per-glyph text effects, known to the rich-text label by its
// tag name ("[lift]...[/lift]").
//
// An effect holds nothing but its tag and its parameters' defaults. The label reads a span's
// settings once, when it parses the text (`settings`), and then calls `apply` for every glyph
// of the span in every frame. Everything follows from the time, the glyph's index, the span's
// length and the settings, so two labels with the same text animate alike.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string_view>

namespace engine {
struct GlyphContext;
struct GlyphTransform;
}  // namespace engine

// A parameter written as name=value in the opening tag ("[lift height=-3]").
struct TextEffectParam {
  std::string_view name;
  double default_value = 0.0;
};

inline constexpr std::size_t text_effect_params_max = 6;

// A span's parameter values, in the order of the effect's `params`.
struct TextEffectSettings {
  std::array<double, text_effect_params_max> values{};
  double operator[](std::size_t index) const { return values[index]; }
};

// One attribute of an opening tag, as the label's parser found it.
struct TextAttribute {
  std::string_view name;
  std::string_view value;
};

// Another way to read a tag's attributes: the number written for `name`, else `fallback`.
using TextAttributeReader = std::function<double(std::string_view name, double fallback)>;

// An attribute's value read as a number ("-3", "+4.5", "0.08"); `fallback` when it is not one.
double text_attribute_number(std::string_view text, double fallback);

class TextEffect {
 public:
  TextEffect(std::string_view tag, std::span<const TextEffectParam> params)
      : tag_(tag), params_(params) {}
  virtual ~TextEffect() = default;
  TextEffect(const TextEffect&) = delete;
  TextEffect& operator=(const TextEffect&) = delete;

  // What the effect is
  std::string_view tag() const { return tag_; }
  std::span<const TextEffectParam> params() const { return params_; }

  // Each parameter from the attribute of its name when that reads as a number, else its
  // default. Attributes the effect does not know are ignored.
  TextEffectSettings settings(std::span<const TextAttribute> attributes = {}) const;
  TextEffectSettings settings(const TextAttributeReader& read) const;

  // Changes one glyph for one frame: the label's own glyph state, which the effect sets or
  // adds to. An effect never hides a glyph.
  virtual void apply(const TextEffectSettings& settings, const engine::GlyphContext& glyph,
                     engine::GlyphTransform& fx) const = 0;

 private:
  std::string_view tag_;
  std::span<const TextEffectParam> params_;
};
