// Rainbow: gains payout for every hat on the cat when a shop opens.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Rainbow : public CardData {
 public:
  Rainbow() {
    money_payout = 1;
    rarity = Rarity::RARE;
    unlock = Unlock::TYPE | Unlock::CONDITION;
    types = {"t_sky"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Rainbow>("c039");

}  // namespace
