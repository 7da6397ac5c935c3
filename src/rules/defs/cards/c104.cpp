// Bell: its match rings for the cards beside it, for good after prayer beads.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Bell : public CardData {
 public:
  Bell() {
    money_payout = 1;
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_charm"};
    unlock_type_icons = {"t_shiny"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Bell>("c104");

}  // namespace
