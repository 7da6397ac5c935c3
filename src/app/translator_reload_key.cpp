/*
 * Turns a press of the 0 key into a reload of the translator's mod.
 */
#include "app/translator_reload_key.h"

#include "engine/input/input_event.h"
#include "engine/input/keys.h"
#include "rules/mods/mods.h"

TranslatorReloadKey::TranslatorReloadKey(Mods& mods)
    : engine::Node("TranslatorReloadKey"), mods_(mods) {}

void TranslatorReloadKey::unhandled_input(const engine::InputEvent& event) {
  const auto* key = event.get_if<engine::KeyEvent>();
  // Releases are skipped, so letting go doesn't reload again.
  if (key && key->pressed && key->keycode == engine::KEY_0) mods_.translator_reload();
}
