// Carrot: after its match, every face-down animal on the board turns up for a moment.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Carrot : public CardData {
 public:
  Carrot() {
    money_payout = 1;
    rarity = Rarity::UNCOMMON;
    types = {"t_produce", "t_food"};
    tooltip_type_icons = {"t_animal"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Carrot>("c043");

}  // namespace
