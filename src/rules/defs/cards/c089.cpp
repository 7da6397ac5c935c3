// Zombie: a monster whose match raises the payout of the monsters on the board.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Zombie : public CardData {
 public:
  Zombie() {
    money_payout = 5;
    rarity = Rarity::RARE;
    unlock = Unlock::TYPE;
    types = {"t_monster"};
    tooltip_card_keys = {"c086"};
    tooltip_type_icons = {"t_monster", "t_hero"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Zombie>("c089");

}  // namespace
