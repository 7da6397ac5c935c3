/*
 * Keeps an effect's parameters as a list of names and values, searched from the front. Storing
 * replaces the value under a known name or appends a new one, so each name occurs once.
 */
#include "engine/gfx/material.h"

namespace engine {

void Material::store(std::string_view name, Value value) {
  for (auto& [key, stored] : parameters_) {
    if (key == name) {
      stored = value;
      return;
    }
  }
  parameters_.emplace_back(std::string(name), value);
}

// The pointer leads into the list, so a later store() that appends may leave it dangling.
const Material::Value* Material::find(std::string_view name) const {
  for (const auto& [key, stored] : parameters_) {
    if (key == name) return &stored;
  }
  return nullptr;
}

float Material::get_float(std::string_view name, float fallback) const {
  const Value* value = find(name);
  // The kind is checked first because std::get throws on a mismatch.
  return value && std::holds_alternative<float>(*value) ? std::get<float>(*value) : fallback;
}

Vec2 Material::get_vec2(std::string_view name, Vec2 fallback) const {
  const Value* value = find(name);
  return value && std::holds_alternative<Vec2>(*value) ? std::get<Vec2>(*value) : fallback;
}

Color Material::get_color(std::string_view name, Color fallback) const {
  const Value* value = find(name);
  return value && std::holds_alternative<Color>(*value) ? std::get<Color>(*value) : fallback;
}

}  // namespace engine
