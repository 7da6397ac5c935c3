// Chicken: left unmatched, it lays a pair of eggs that is matched at once.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Chicken : public CardData {
 public:
  Chicken() {
    money_payout = 2;
    rarity = Rarity::UNCOMMON;
    types = {"t_animal"};
    tooltip_card_keys = {"c053"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Chicken>("c052");

}  // namespace
