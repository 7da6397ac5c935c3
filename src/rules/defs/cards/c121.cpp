// Bow and arrow: a hero whose match raises its own multiplier.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class BowAndArrow : public CardData {
 public:
  BowAndArrow() {
    money_payout = 1;
    unlock = Unlock::TYPE;
    types = {"t_hero"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<BowAndArrow>("c121");

}  // namespace
