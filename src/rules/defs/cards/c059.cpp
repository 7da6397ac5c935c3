// Light bulb: its match lights up every shiny card of the deck for a coin more.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class LightBulb : public CardData {
 public:
  LightBulb() {
    money_payout = 1;
    types = {"t_trinket", "t_furniture"};
    tooltip_type_icons = {"t_shiny"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<LightBulb>("c059");

}  // namespace
