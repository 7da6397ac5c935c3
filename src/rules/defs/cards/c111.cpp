// Coat: its match carries the previous match's bonuses over to the next match.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Coat : public CardData {
 public:
  Coat() {
    money_payout = 2;
    rarity = Rarity::UNCOMMON;
    types = {"t_clothing"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Coat>("c111");

}  // namespace
