// Credit Card: rich, but its match's multiplier stays at 1.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class CreditCard : public CardData {
 public:
  CreditCard() {
    money_payout = 15;
    types = {"t_finance"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<CreditCard>("c029");

}  // namespace
