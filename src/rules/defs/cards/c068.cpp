// Bank: its match grows its payout, then pays interest to every finance card of the deck.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Bank : public CardData {
 public:
  Bank() {
    rarity = Rarity::RARE;
    unlock = Unlock::CONDITION;
    types = {"t_structure", "t_finance"};
    tooltip_type_icons = {"t_finance"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Bank>("c068");

}  // namespace
