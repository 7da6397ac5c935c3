// Bread: plain food of pools, packs and a starting deck.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class C057 : public CardData {
 public:
  C057() {
    key = "c057";
    money_payout = 3;
    types = {"t_food"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<C057>("c057");

}  // namespace
