// Monster hunter's helmet: after a hero match, a temporary set of a random monster is matched too.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class MonsterHuntersHelmet : public HatData {
 public:
  MonsterHuntersHelmet() {
    rarity = Rarity::RARE;
    unlock = Unlock::CONDITION;
    types = {"t_hero"};
    card_bundles = {CardBundle::from_type("t_hero")};
    tooltip_type_icons = {"t_monster", "t_hero"};
    unlock_type_icons = {"t_hero", "t_monster"};
    lower_pos = {-11, 90};
    upper_pos = {-16, -36};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<MonsterHuntersHelmet>("h078");

}  // namespace
