// Knight's bowler: matching food gives every hero of the deck +1 coin this round.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class KnightsBowler : public HatData {
 public:
  KnightsBowler() {
    unlock = Unlock::TYPE;
    types = {"t_hero"};
    card_bundles = {CardBundle::from_type("t_hero")};
    tooltip_type_icons = {"t_food", "t_hero"};
    unlock_type_icons = {"t_hero"};
    lower_pos = {0, 96};
    upper_pos = {0, -4};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<KnightsBowler>("h064");

}  // namespace
