// Banana: a plain fruit of a starting deck.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Banana : public CardData {
 public:
  Banana() {
    money_payout = 2;
    spawn = Spawn::DISABLED;
    types = {"t_fruit"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Banana>("c002");

}  // namespace
