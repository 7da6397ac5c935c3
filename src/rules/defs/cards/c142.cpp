// Peach: each card of its match raises its multiplier by the number of earlier matches.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Peach : public CardData {
 public:
  Peach() {
    money_payout = 4;
    rarity = Rarity::RARE;
    types = {"t_fruit"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Peach>("c142");

}  // namespace
