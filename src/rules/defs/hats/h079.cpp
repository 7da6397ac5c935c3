// Blast stetson: two explosive matches in a row each get +1 multiplier.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class BlastStetson : public HatData {
 public:
  BlastStetson() {
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_explosive"};
    card_bundles = {CardBundle::from_type("t_explosive")};
    tooltip_type_icons = {"t_explosive"};
    unlock_type_icons = {"t_explosive"};
    lower_pos = {0, 96};
    upper_pos = {0, -60};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<BlastStetson>("h079");

}  // namespace
