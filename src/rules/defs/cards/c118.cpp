// Coin: every match makes it likelier to become a banknote at the round's end.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Coin : public CardData {
 public:
  Coin() {
    money_payout = 1;
    types = {"t_finance"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Coin>("c118");

}  // namespace
