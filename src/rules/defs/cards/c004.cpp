// Grapes: its match gives every card of the next match a coin more.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Grapes : public CardData {
 public:
  Grapes() {
    money_payout = 1;
    types = {"t_fruit"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Grapes>("c004");

}  // namespace
