// Apple: a plain fruit of a starting deck.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class C001 : public CardData {
 public:
  C001() {
    key = "c001";
    money_payout = 1;
    spawn = Spawn::DISABLED;
    types = {"t_fruit"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<C001>("c001");

}  // namespace
