// Banknote: every match makes it likelier to become a money bag at the round's end.
#include "rules/cards/growing_coins.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Banknote : public GrowingCoins {
 public:
  Banknote() : GrowingCoins("c116", 8) {
    money_payout = 5;
    rarity = Rarity::UNCOMMON;
    spawn = Spawn::DISABLED;
    types = {"t_finance"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Banknote>("c117");

}  // namespace
