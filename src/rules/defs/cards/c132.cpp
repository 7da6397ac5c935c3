// Corner shop: its match sells a pair of some food, matched at once.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class CornerShop : public CardData {
 public:
  CornerShop() {
    money_payout = 1;
    unlock = Unlock::TYPE | Unlock::CONDITION;
    types = {"t_structure"};
    tooltip_type_icons = {"t_food"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<CornerShop>("c132");

}  // namespace
