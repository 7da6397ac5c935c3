// Money bag: what a card of coins grows into.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class MoneyBag : public CardData {
 public:
  MoneyBag() {
    money_payout = 15;
    rarity = Rarity::RARE;
    spawn = Spawn::DISABLED;
    types = {"t_finance"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<MoneyBag>("c116");

}  // namespace
