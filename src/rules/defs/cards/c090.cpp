// Superhero: a hero who grows on monsters, shiny finds and treasure.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Superhero : public CardData {
 public:
  Superhero() {
    money_payout = 5;
    rarity = Rarity::RARE;
    unlock = Unlock::TYPE;
    types = {"t_hero"};
    tooltip_card_keys = {"c084"};
    tooltip_type_icons = {"t_monster", "t_shiny"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Superhero>("c090");

}  // namespace
