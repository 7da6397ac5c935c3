/*
 * Holds one table of pointers to the shared effect objects, built on the first call of effects(),
 * and finds a tag by scanning it in order.
 */
#include "views/text/effects/custom_fx.h"

#include "views/text/effects/text_effect.h"
#include "views/text/effects/text_effects.h"

namespace custom_fx {

const std::array<const TextEffect*, effect_count>& effects() {
  // Must list exactly effect_count entries: one too many fails to compile, while one too few
  // leaves a null pointer that find would dereference.
  static const std::array<const TextEffect*, effect_count> installed{
      &lift_text_effect(),   &match_text_effect(),  &slide_text_effect(), &sticky_text_effect(),
      &reveal_text_effect(), &temp_text_effect(),   &bonus_text_effect(), &bubble_once_effect(),
      &pop_in_effect(),      &defeat_text_effect(), &bar_text_effect(),   &identify_text_effect(),
      &bubble_effect(),      &ignite_text_effect(),
  };
  return installed;
}

const TextEffect* find(std::string_view tag) {
  for (const TextEffect* effect : effects()) {
    if (effect->tag() == tag) return effect;
  }
  return nullptr;
}

}  // namespace custom_fx
