// Rival's stetson: a hero match right after a monster match, or a monster match right after a hero
// match, gives each of its cards +2 coins this round. The counter holds what the last match was (1
// a monster match, so heroes are paid next; 2 a hero match, so monsters are paid next; 3 both);
// every match replaces it, the cleanup clears it.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class RivalsStetson : public HatData {
 public:
  RivalsStetson() {
    unlock = Unlock::TYPE;
    types = {"t_hero", "t_monster"};
    card_bundles = {CardBundle::from_types({"t_hero", "t_monster"})};
    tooltip_type_icons = {"t_hero", "t_monster"};
    unlock_type_icons = {"t_hero", "t_monster"};
    lower_pos = {0, 96};
    upper_pos = {0, -60};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<RivalsStetson>("h067");

}  // namespace
