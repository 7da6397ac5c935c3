// Mage: a hero who identifies a card when turned up; wins treasure from monsters.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Mage : public CardData {
 public:
  Mage() {
    money_payout = 1;
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_hero"};
    keywords = {"k_identify"};
    tooltip_card_keys = {"c084"};
    tooltip_type_icons = {"t_monster"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Mage>("c087");

}  // namespace
