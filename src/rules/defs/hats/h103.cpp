// Milkmaid's party hat: matching fruit matches a temporary set of milk too.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class MilkmaidsPartyHat : public HatData {
 public:
  MilkmaidsPartyHat() {
    rarity = Rarity::RARE;
    card_bundles = {CardBundle::from_type("t_fruit")};
    tooltip_card_keys = {"c045"};
    tooltip_type_icons = {"t_fruit"};
    lower_pos = {4, 80};
    upper_pos = {-8, -110};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<MilkmaidsPartyHat>("h103");

}  // namespace
