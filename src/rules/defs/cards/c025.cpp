// Pie: pays more when matched in the round's last turn and in the round's last match.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Pie : public CardData {
 public:
  Pie() {
    money_payout = 2;
    unlock = Unlock::CONDITION;
    types = {"t_food"};
    unlock_type_icons = {"t_fruit"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Pie>("c025");

}  // namespace
