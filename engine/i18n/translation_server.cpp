/*
 * Answers lookups by walking the shared catalogues from the newest to the oldest, first for the
 * full locale and then for its language.
 */
#include "engine/i18n/translation_server.h"

#include <algorithm>
#include <utility>

#include "engine/i18n/translation.h"

namespace engine {

void TranslationServer::add_translation(std::shared_ptr<Translation> translation) {
  if (!translation) return;
  // Compares pointers, not contents. A catalogue added again keeps its old place and does not move
  // ahead of later ones.
  if (std::find(translations_.begin(), translations_.end(), translation) != translations_.end()) {
    return;
  }
  translations_.push_back(std::move(translation));
}

void TranslationServer::remove_translation(const std::shared_ptr<Translation>& translation) {
  translations_.erase(std::remove(translations_.begin(), translations_.end(), translation),
                      translations_.end());
}

void TranslationServer::clear() {
  translations_.clear();
  locale_ = "en";
}

const Translation* TranslationServer::find_message_holder(const std::string& locale,
                                                          const std::string& key) const {
  for (auto it = translations_.rbegin(); it != translations_.rend(); ++it) {
    // Null catalogues are refused on adding, so no check is needed here. A message with an empty
    // text still counts as found.
    if ((*it)->get_locale() == locale && (*it)->has_message(key)) return it->get();
  }
  return nullptr;
}

std::string TranslationServer::tr(std::string_view key) const {
  const std::string message_key(key);
  const Translation* holder = find_message_holder(locale_, message_key);
  const std::string language = locale_language(locale_);
  // With "pt_BR", "pt" is tried second; with "pt" both names are equal and the second search is
  // skipped.
  if (!holder && language != locale_) holder = find_message_holder(language, message_key);
  return holder ? holder->get_message(message_key) : message_key;
}

// Built on the first call, so it is ready even for code that runs before main().
TranslationServer& translation_server() {
  static TranslationServer server;
  return server;
}

std::string locale_language(std::string_view locale) {
  return std::string(locale.substr(0, locale.find_first_of("_-")));
}

}  // namespace engine
