// Apple: a plain fruit of a starting deck.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Apple : public CardData {
 public:
  Apple() {
    money_payout = 1;
    spawn = Spawn::DISABLED;
    types = {"t_fruit"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Apple>("c001");

}  // namespace
