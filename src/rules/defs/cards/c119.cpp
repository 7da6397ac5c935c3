// Shopping bags: its match brings home a pair of some fruit, matched at once.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class ShoppingBags : public CardData {
 public:
  ShoppingBags() {
    money_payout = 1;
    types = {"t_finance"};
    tooltip_type_icons = {"t_fruit"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<ShoppingBags>("c119");

}  // namespace
