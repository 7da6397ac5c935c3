// Storm stetson: matching a sky card deals a temporary set of fireworks face down onto the board.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class StormStetson : public HatData {
 public:
  StormStetson() {
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_sky"};
    card_bundles = {CardBundle::from_type("t_sky")};
    tooltip_type_icons = {"t_sky"};
    unlock_type_icons = {"t_sky"};
    lower_pos = {6, 96};
    upper_pos = {-8, -56};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<StormStetson>("h071");

}  // namespace
