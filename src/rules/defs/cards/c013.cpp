// Cherries: its match gains as many coins as the streak multiplier.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Cherries : public CardData {
 public:
  Cherries() {
    money_payout = 3;
    rarity = Rarity::UNCOMMON;
    types = {"t_fruit"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Cherries>("c013");

}  // namespace
