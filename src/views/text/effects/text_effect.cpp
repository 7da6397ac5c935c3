/*
 * Turns the attributes of an opening tag into an effect's settings: the overload for attribute
 * lists wraps them in a reader and hands it to the other, which asks it for each parameter in
 * turn.
 */
#include "views/text/effects/text_effect.h"

#include <charconv>
#include <optional>

namespace {

std::optional<double> read_number(std::string_view text) {
  // from_chars takes a leading minus but not a plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "3px" is no number.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

double text_attribute_number(std::string_view text, double fallback) {
  return read_number(text).value_or(fallback);
}

TextEffectSettings TextEffect::settings(std::span<const TextAttribute> attributes) const {
  return settings([attributes](std::string_view name, double fallback) {
    double value = fallback;
    for (const TextAttribute& attribute : attributes) {
      if (attribute.name != name) continue;
      // The last readable value wins: height=4 followed by height=x gives 4.
      if (const auto written = read_number(attribute.value)) value = *written;
    }
    return value;
  });
}

TextEffectSettings TextEffect::settings(const TextAttributeReader& read) const {
  TextEffectSettings settings;
  for (std::size_t i = 0; i < params_.size() && i < text_effect_params_max; ++i) {
    settings.values[i] = read(params_[i].name, params_[i].default_value);
  }
  return settings;
}
