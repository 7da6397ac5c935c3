#include "run/run_english_names.h"

#include "content_hooks/content_services.h"

std::string english_card_name(const std::string& card_key) {
  return settings_services().english_card_name(card_key);
}

// The settings' English hat catalogue is not reachable from here yet: no name.
std::string english_hat_name(const std::string& /*hat_key*/) {
  return "";
}
