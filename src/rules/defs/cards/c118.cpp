// Coin: every match makes it likelier to become a banknote at the round's end.
#include "rules/cards/growing_coins.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Coin : public GrowingCoins {
 public:
  Coin() : GrowingCoins("c117", 4) {
    money_payout = 1;
    types = {"t_finance"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Coin>("c118");

}  // namespace
