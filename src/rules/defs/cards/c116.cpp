// Money bag: what a card of coins grows into.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class C116 : public CardData {
 public:
  C116() {
    key = "c116";
    money_payout = 15;
    rarity = Rarity::RARE;
    spawn = Spawn::DISABLED;
    types = {"t_finance"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<C116>("c116");

}  // namespace
