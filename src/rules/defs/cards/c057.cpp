// Bread: plain food of pools, packs and a starting deck.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Bread : public CardData {
 public:
  Bread() {
    money_payout = 3;
    types = {"t_food"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Bread>("c057");

}  // namespace
