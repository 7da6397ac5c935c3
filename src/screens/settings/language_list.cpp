/*
 * Builds the language choices by asking each loaded catalogue for its own name and pairing that
 * with its locale; a catalogue that returns an empty name is skipped.
 */
#include "screens/settings/language_list.h"

#include "engine/i18n/translation.h"
#include "engine/i18n/translation_server.h"

std::vector<LanguageEntry> language_list_make(const engine::TranslationServer& translations) {
  std::vector<LanguageEntry> languages;
  for (const auto& catalogue : translations.get_translations()) {
    std::string name = catalogue->get_message("LANG_NAME");
    if (!name.empty()) languages.push_back({std::move(name), catalogue->get_locale()});
  }
  return languages;
}
