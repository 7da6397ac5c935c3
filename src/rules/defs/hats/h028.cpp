// Orchard stetson: after a match, each fruit card in it collects its payout once more.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class OrchardStetson : public HatData {
 public:
  OrchardStetson() {
    types = {"t_fruit"};
    card_bundles = {CardBundle::from_type("t_fruit")};
    tooltip_type_icons = {"t_fruit"};
    lower_pos = {0, 75};
    upper_pos = {0, -64};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<OrchardStetson>("h028");

}  // namespace
