// Vampire: both hero and monster, so it may win treasure or leave a tombstone.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Vampire : public CardData {
 public:
  Vampire() {
    money_payout = 1;
    unlock = Unlock::TYPE | Unlock::CONDITION;
    types = {"t_monster", "t_hero"};
    tooltip_type_icons = {"t_monster", "t_hero"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Vampire>("c122");

}  // namespace
