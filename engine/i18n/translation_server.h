// TranslationServer: the loaded translation catalogues and the locale the game shows.
//
// tr(key) looks the key up in the catalogues of the current locale, then in those of its
// language alone ("pt" for "pt_BR"), and gives the key itself when none has a message. When
// several catalogues of one locale hold the key, the one added last answers, so a mod that
// is merged later wins over the game's own files.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Translation;

class TranslationServer {
 public:
  // Catalogues. A catalogue added twice is kept once.
  void add_translation(std::shared_ptr<Translation> translation);
  void remove_translation(const std::shared_ptr<Translation>& translation);
  void clear();  // every catalogue goes; the locale goes back to "en"
  // The loaded catalogues in the order they were added; each knows its locale.
  const std::vector<std::shared_ptr<Translation>>& get_translations() const {
    return translations_;
  }

  // The locale of the texts the game shows.
  void set_locale(std::string locale) { locale_ = std::move(locale); }
  const std::string& get_locale() const { return locale_; }

  // The text of `key` in the current locale; the key itself when there is none.
  std::string tr(std::string_view key) const;

 private:
  const Translation* find_message_holder(const std::string& locale, const std::string& key) const;

  std::vector<std::shared_ptr<Translation>> translations_;
  std::string locale_ = "en";
};

// The game's one translation server.
TranslationServer& translation_server();

// The language part of a locale: "pt" for "pt_BR" and "pt-BR", the locale itself otherwise.
std::string locale_language(std::string_view locale);

}  // namespace engine
