// Dragon: a monster whose match sets a pair of heroes on fire.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Dragon : public CardData {
 public:
  Dragon() {
    money_payout = 3;
    unlock = Unlock::TYPE | Unlock::CONDITION;
    types = {"t_monster"};
    keywords = {"k_ignite"};
    tooltip_type_icons = {"t_hero"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Dragon>("c126");

}  // namespace
