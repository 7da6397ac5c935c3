/*
 * Looks up a key in the English catalogues of the player settings, which are asked again on each
 * call, so a catalogue set later is used from then on.
 */
#include "rules/run/run_english_names.h"

#include "app/app.h"
#include "engine/i18n/translation.h"
#include "rules/settings/player_settings.h"

namespace {

// The message of the key in the catalogue; "" without one.
std::string message_of(const std::shared_ptr<engine::Translation>& catalogue,
                       const std::string& key) {
  // A null catalogue must not be dereferenced.
  return catalogue ? catalogue->get_message(key) : "";
}

}  // namespace

std::string english_card_name(const std::string& card_key) {
  return message_of(player_settings().cards_en, card_key);
}

std::string english_hat_name(const std::string& hat_key) {
  return message_of(player_settings().hats_en, hat_key);
}
