// Cow: turned up, it may give milk onto the board, more likely with each reveal.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Cow : public CardData {
 public:
  Cow() {
    money_payout = 3;
    rarity = Rarity::UNCOMMON;
    types = {"t_animal"};
    tooltip_card_keys = {"c045"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Cow>("c044");

}  // namespace
