/*
 * Derives the player's locale from the environment, in the underscore form.
 */
#include "rules/settings/system_locale.h"

#include <algorithm>
#include <cstdlib>

// Cuts the encoding or modifier: "pt-BR.UTF-8" gives "pt_BR".
std::string system_locale_from(std::string_view value) {
  const std::size_t end = value.find_first_of(".@");
  std::string locale(value.substr(0, end));
  std::replace(locale.begin(), locale.end(), '-', '_');
  if (locale.empty() || locale == "C" || locale == "POSIX") return "en";
  return locale;
}

std::string system_locale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, and the next is tried.
    if (value && *value) return system_locale_from(value);
  }
  return "en";
}
