// Honey Pot: identifies itself at the round's first match, and gains payout when it is that match.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class HoneyPot : public CardData {
 public:
  HoneyPot() {
    money_payout = 5;
    rarity = Rarity::RARE;
    types = {"t_food"};
    keywords = {"k_identify"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<HoneyPot>("c140");

}  // namespace
