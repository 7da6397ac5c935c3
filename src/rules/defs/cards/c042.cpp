// Rabbit: a pair that lay side by side breeds a new pair that is matched at once.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Rabbit : public CardData {
 public:
  Rabbit() {
    money_payout = 3;
    rarity = Rarity::UNCOMMON;
    types = {"t_animal"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Rabbit>("c042");

}  // namespace
