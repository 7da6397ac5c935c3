// Dagger: a hero; a monster matched right after it leaves a treasure.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Dagger : public CardData {
 public:
  Dagger() {
    money_payout = 2;
    unlock = Unlock::TYPE;
    types = {"t_hero"};
    tooltip_card_keys = {"c084"};
    tooltip_type_icons = {"t_monster"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Dagger>("c083");

}  // namespace
