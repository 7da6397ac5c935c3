// Toymaker's toque: a trinket match right after a shiny match, or the other way round, gives every
// card of both matches +2 coins for good.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class ToymakersToque : public HatData {
 public:
  ToymakersToque() {
    rarity = Rarity::UNCOMMON;
    types = {"t_trinket", "t_shiny"};
    card_bundles = {CardBundle::from_types({"t_trinket", "t_shiny"})};
    tooltip_type_icons = {"t_trinket", "t_shiny"};
    lower_pos = {0, 96};
    upper_pos = {0, -80};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<ToymakersToque>("h084");

}  // namespace
