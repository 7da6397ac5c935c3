// Cash machine: collects coins when turned up and grows when left unmatched.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class CashMachine : public CardData {
 public:
  CashMachine() {
    money_payout = 5;
    rarity = Rarity::RARE;
    types = {"t_finance", "t_furniture"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<CashMachine>("c030");

}  // namespace
