// Birthday cake: its match treats every card of the round's earlier matches to the streak.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class BirthdayCake : public CardData {
 public:
  BirthdayCake() {
    money_payout = 1;
    rarity = Rarity::RARE;
    types = {"t_food"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<BirthdayCake>("c036");

}  // namespace
