// Goat: a coin more for every fruit or clothing card that is matched.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Goat : public CardData {
 public:
  Goat() {
    money_payout = 1;
    unlock = Unlock::CONDITION;
    types = {"t_animal"};
    tooltip_type_icons = {"t_fruit", "t_clothing"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Goat>("c047");

}  // namespace
