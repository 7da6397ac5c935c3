// Oil Lamp: each card of its match ignites every food card on the board.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class OilLamp : public CardData {
 public:
  OilLamp() {
    money_payout = 1;
    rarity = Rarity::UNCOMMON;
    types = {"t_shiny"};
    keywords = {"k_ignite"};
    tooltip_type_icons = {"t_food"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<OilLamp>("c125");

}  // namespace
