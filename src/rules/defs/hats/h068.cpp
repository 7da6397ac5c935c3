// Treasurer's toque: matching a treasure gift gives every finance card matched earlier this round
// +2 coins for good.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class TreasurersToque : public HatData {
 public:
  TreasurersToque() {
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::CONDITION;
    types = {"t_hero"};
    card_bundles = {CardBundle::from_types({"t_hero", "t_monster"})};
    tooltip_type_icons = {"t_finance"};
    lower_pos = {0, 108};
    upper_pos = {0, -36};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<TreasurersToque>("h068");

}  // namespace
