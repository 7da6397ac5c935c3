// Material: an effect a canvas item is drawn with, and that effect's named parameters.
//
// The game sets parameters by name ("alpha", "lod", "tilt", ...), as it would on a shader;
// the effect (effects.h) reads them when the item draws, so a change shows on the next
// frame. Parameters are floats, colours or 2D vectors; a missing one reads as the default
// that the reader passes. Items that need their own values take a duplicate().
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math2d.h"

namespace engine {

class Material {
 public:
  enum class Effect {
    NONE,
    HIGHLIGHT,  // "alpha": the picture brightened (a card back under the pointer)
    OUTLINE,    // "alpha", "outline_width": a glowing rim around the picture (a hat)
    SWIRL,      // "spin_rotation", "paint_zoom", "colour_1".."colour_3": a paint's moving swirl
    BLUR,       // "lod": what is drawn behind, blurred (0 none, 3 strong)
    TILT,       // "tilt" (degrees on two axes), "rect_size", "rect_center": a tilted card row
    BREATH,     // "breath_value", "face_center", "face_radius": a cat breathing
    WIPE,       // "wipe_color", "wipe_active", "wipe_start_time": a colour sweep
  };
  using Value = std::variant<float, Vec2, Color>;

  explicit Material(Effect effect = Effect::NONE) : effect_(effect) {}
  std::shared_ptr<Material> duplicate() const { return std::make_shared<Material>(*this); }

  Effect get_effect() const { return effect_; }

  // Parameters. Booleans are stored as 1 or 0; one overload per kind so that literals pick
  // the kind they look like.
  void set_parameter(std::string_view name, float value) { store(name, value); }
  void set_parameter(std::string_view name, double value) {
    store(name, static_cast<float>(value));
  }
  void set_parameter(std::string_view name, int value) { store(name, static_cast<float>(value)); }
  void set_parameter(std::string_view name, bool value) { store(name, value ? 1.0f : 0.0f); }
  void set_parameter(std::string_view name, Vec2 value) { store(name, value); }
  void set_parameter(std::string_view name, const Color& value) { store(name, value); }
  bool has_parameter(std::string_view name) const { return find(name) != nullptr; }
  // Reads give the default when the parameter is missing or of another kind.
  float get_float(std::string_view name, float fallback = 0.0f) const;
  Vec2 get_vec2(std::string_view name, Vec2 fallback = {}) const;
  Color get_color(std::string_view name, Color fallback = WHITE) const;

 private:
  void store(std::string_view name, Value value);
  const Value* find(std::string_view name) const;

  Effect effect_;
  std::vector<std::pair<std::string, Value>> parameters_;  // few, so a list beats a map
};

}  // namespace engine
