// Axe: after its match, it digs up emeralds for the round's produce matches.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Axe : public CardData {
 public:
  Axe() {
    money_payout = 2;
    rarity = Rarity::RARE;
    unlock = Unlock::CONDITION;
    types = {"t_tool"};
    tooltip_card_keys = {"c093"};
    tooltip_type_icons = {"t_produce"};
    unlock_type_icons = {"t_produce"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Axe>("c136");

}  // namespace
