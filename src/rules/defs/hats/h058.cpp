// Stargazer's fez: revealing a sky card identifies another sky card on the board, or itself when
// there is none.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class StargazersFez : public HatData {
 public:
  StargazersFez() {
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_sky"};
    card_bundles = {CardBundle::from_key("c070")};
    keywords = {"k_identify"};
    tooltip_type_icons = {"t_sky"};
    unlock_type_icons = {"t_sky"};
    lower_pos = {0, 90};
    upper_pos = {12, -50};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<StargazersFez>("h058");

}  // namespace
