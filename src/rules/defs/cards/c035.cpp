// Caterpillar: grows a coin of payout for every sprout that is matched.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Caterpillar : public CardData {
 public:
  Caterpillar() {
    money_payout = 8;
    rarity = Rarity::RARE;
    unlock = Unlock::CONDITION;
    types = {"t_animal"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Caterpillar>("c035");

}  // namespace
