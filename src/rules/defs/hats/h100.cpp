// Mechanic Chef Hat: at the cleanup, the matched fruit cards leave the deck and their payouts are
// shared at random among the deck's tool cards.
#include "rules/content/card_bundle.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class MechanicChefHat : public HatData {
 public:
  MechanicChefHat() {
    unlock = Unlock::TYPE;
    types = {"t_tool"};
    card_bundles = {CardBundle::from_type("t_tool")};
    tooltip_type_icons = {"t_fruit", "t_tool"};
    lower_pos = {-12, 90};
    upper_pos = {-12, -100};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<MechanicChefHat>("h100");

}  // namespace
