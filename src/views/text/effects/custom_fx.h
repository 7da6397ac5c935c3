// The effects that the game's rich-text labels know (RichTextLabelCustomFX): all fourteen,
// installed in a fixed order, and found by tag name when a label parses its text.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

class TextEffect;
namespace engine {
class EffectRegistry;
}

namespace custom_fx {

inline constexpr std::size_t effect_count = 14;

// In installation order: lift, match, slide, sticky, reveal, temp, bonus, bubble_once,
// pop_in, defeat, bar, identify, bubble, ignite.
const std::array<const TextEffect*, effect_count>& effects();

// The effect of that tag, or nullptr.
const TextEffect* find(std::string_view tag);

// Adds all fourteen to a rich-text label's effects, in installation order. Each glyph's
// settings are read from its tag's attributes as it is drawn.
void install(engine::EffectRegistry& registry);

}  // namespace custom_fx
