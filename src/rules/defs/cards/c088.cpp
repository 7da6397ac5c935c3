// Ghost: a monster whose every match haunts the next one with a bigger multiplier.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Ghost : public CardData {
 public:
  Ghost() {
    money_payout = 1;
    unlock = Unlock::TYPE;
    types = {"t_monster"};
    tooltip_type_icons = {"t_hero"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Ghost>("c088");

}  // namespace
