// Shield: a piece of armour that grows as more armour is bought in the shop.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Shield : public CardData {
 public:
  Shield() {
    money_payout = 1;
    types = {"t_clothing", "t_shiny"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Shield>("c114");

}  // namespace
