// Volcano: its match throws up emeralds for the monsters on the board.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Volcano : public CardData {
 public:
  Volcano() {
    money_payout = 1;
    unlock = Unlock::TYPE | Unlock::CONDITION;
    types = {"t_explosive"};
    tooltip_card_keys = {"c093"};
    tooltip_type_icons = {"t_monster"};
    unlock_type_icons = {"t_monster"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Volcano>("c094");

}  // namespace
