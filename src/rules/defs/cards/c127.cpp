// Crown: a piece of armour that grows as more armour is bought in the shop.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Crown : public CardData {
 public:
  Crown() {
    money_payout = 10;
    rarity = Rarity::EXOTIC;
    types = {"t_clothing", "t_shiny"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Crown>("c127");

}  // namespace
