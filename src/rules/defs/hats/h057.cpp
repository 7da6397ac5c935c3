// Stone Cap: whenever a ring joins the deck, every ring of the deck, the new one included,
// gets +1 payout.
#include "rules/content/card_bundle.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class StoneCap : public HatData {
 public:
  StoneCap() {
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::CONDITION;
    types = {"t_shiny"};
    card_bundles = {CardBundle::from_key("c041")};
    lower_pos = {4, 90};
    upper_pos = {-4, -40};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<StoneCap>("h057");

}  // namespace
