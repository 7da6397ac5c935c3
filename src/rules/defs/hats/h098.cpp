// Armchair top hat: matching furniture gives every food card of the deck +1 coin this round.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class ArmchairTopHat : public HatData {
 public:
  ArmchairTopHat() {
    unlock = Unlock::TYPE;
    types = {"t_furniture"};
    card_bundles = {CardBundle::from_type("t_furniture")};
    tooltip_type_icons = {"t_food", "t_furniture"};
    unlock_type_icons = {"t_furniture"};
    lower_pos = {0, 80};
    upper_pos = {0, -88};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<ArmchairTopHat>("h098");

}  // namespace
