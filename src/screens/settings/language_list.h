// The languages the settings screen offers: one per loaded catalogue that names its language
// in "LANG_NAME" (a translation mod's catalogues included), in the order they were loaded.
#pragma once

#include <string>
#include <vector>

namespace engine {
class TranslationServer;
}

struct LanguageEntry {
  std::string name;    // the catalogue's "LANG_NAME"
  std::string locale;  // the catalogue's locale
};

std::vector<LanguageEntry> language_list_make(const engine::TranslationServer& translations);
