// Banana: a plain fruit of a starting deck.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class C002 : public CardData {
 public:
  C002() {
    key = "c002";
    money_payout = 2;
    spawn = Spawn::DISABLED;
    types = {"t_fruit"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<C002>("c002");

}  // namespace
