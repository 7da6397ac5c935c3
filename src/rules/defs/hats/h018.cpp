// Dairy stetson: after a milk match, a temporary set of corn is matched too.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class DairyStetson : public HatData {
 public:
  DairyStetson() {
    rarity = Rarity::UNCOMMON;
    types = {"t_produce"};
    card_bundles = {CardBundle::from_key("c044")};
    tooltip_card_keys = {"c045", "c054"};
    lower_pos = {0, 100};
    upper_pos = {0, -12};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<DairyStetson>("h018");

}  // namespace
