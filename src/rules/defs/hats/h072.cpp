// Ember cap: revealing a silver medal, magnet or banknote ignites a random monster on the board for
// 2 turns, unlit ones first.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class EmberCap : public HatData {
 public:
  EmberCap() {
    unlock = Unlock::CONDITION;
    types = {"t_shiny", "t_monster"};
    card_bundles = {CardBundle::from_keys({"c006", "c038", "c117"})};
    keywords = {"k_ignite"};
    tooltip_type_icons = {"t_monster"};
    lower_pos = {6, 100};
    upper_pos = {-10, -24};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<EmberCap>("h072");

}  // namespace
