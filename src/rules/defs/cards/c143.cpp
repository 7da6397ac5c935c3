// Octopus: its match reaches out to eight cards of the board and raises their payout.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Octopus : public CardData {
 public:
  Octopus() {
    money_payout = 1;
    rarity = Rarity::RARE;
    types = {"t_animal"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Octopus>("c143");

}  // namespace
