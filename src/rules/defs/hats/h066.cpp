// Pilot's helmet: a revealed helicopter or steam train gets +1 coin this round for each structure
// on the board.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class PilotsHelmet : public HatData {
 public:
  PilotsHelmet() {
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE | Unlock::CONDITION;
    types = {"t_structure"};
    card_bundles = {CardBundle::from_keys({"c098", "c099"})};
    tooltip_type_icons = {"t_structure"};
    lower_pos = {6, 96};
    upper_pos = {-4, -30};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<PilotsHelmet>("h066");

}  // namespace
