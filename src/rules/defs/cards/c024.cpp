// Purse: turned up, it collects its own payout at once.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Purse : public CardData {
 public:
  Purse() {
    money_payout = 3;
    rarity = Rarity::UNCOMMON;
    types = {"t_finance", "t_clothing"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Purse>("c024");

}  // namespace
