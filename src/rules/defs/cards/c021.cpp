// Bee: its match pollinates a pair of sunflowers onto the board.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Bee : public CardData {
 public:
  Bee() {
    money_payout = 1;
    rarity = Rarity::RARE;
    unlock = Unlock::CONDITION;
    types = {"t_animal"};
    tooltip_card_keys = {"c020"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Bee>("c021");

}  // namespace
