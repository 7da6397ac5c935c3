// Bat: a monster that flits to another slot when it is left unmatched.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Bat : public CardData {
 public:
  Bat() {
    money_payout = 4;
    unlock = Unlock::CONDITION;
    types = {"t_monster", "t_animal"};
    tooltip_card_keys = {"c086"};
    tooltip_type_icons = {"t_hero"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Bat>("c091");

}  // namespace
