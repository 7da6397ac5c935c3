// Ring: a shiny card that another card creates for good.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Ring : public CardData {
 public:
  Ring() {
    money_payout = 5;
    rarity = Rarity::UNCOMMON;
    spawn = Spawn::DISABLED;
    types = {"t_shiny"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Ring>("c012");

}  // namespace
