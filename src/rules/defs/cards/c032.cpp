// Salt shaker: its match grows its payout, then seasons every food card of the deck with it.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class SaltShaker : public CardData {
 public:
  SaltShaker() {
    rarity = Rarity::RARE;
    unlock = Unlock::CONDITION;
    types = {"t_trinket"};
    tooltip_type_icons = {"t_food"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<SaltShaker>("c032");

}  // namespace
