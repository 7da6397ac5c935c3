/*
 * Builds three lookups that capture nothing and ask the current application context anew at each
 * call. Without a context, no key is known and a type has no cards.
 */
#include "rules/text/rich_text_content_link.h"

#include <algorithm>

#include "app/app.h"
#include "rules/content/card_data.h"
#include "rules/content/game_data.h"

RichTextContent rich_text_content_of_game_data() {
  RichTextContent content;
  content.is_card_key = [](const std::string& key) {
    // The context is tested first, so game_data() is not called without one.
    return AppContext::has_current() && game_data().card_defs.has(key);
  };
  content.is_hat_key = [](const std::string& key) {
    return AppContext::has_current() && game_data().hat_defs.has(key);
  };
  content.card_keys_of_type = [](const std::string& type_key) {
    std::vector<std::string> keys;
    if (!AppContext::has_current()) return keys;
    for (const auto& entry : game_data().card_defs) {
      const auto& types = entry.prototype->types;
      if (std::find(types.begin(), types.end(), type_key) != types.end()) {
        keys.push_back(entry.key);
      }
    }
    return keys;
  };
  return content;
}
