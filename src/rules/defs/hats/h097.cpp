// Tinker's sombrero: every tool match raises by 1 the coins that later clothing matches of the
// round earn per card.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class TinkersSombrero : public HatData {
 public:
  TinkersSombrero() {
    unlock = Unlock::TYPE;
    types = {"t_tool"};
    card_bundles = {CardBundle::from_type("t_clothing")};
    tooltip_type_icons = {"t_tool", "t_clothing"};
    lower_pos = {0, 90};
    upper_pos = {0, -60};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<TinkersSombrero>("h097");

}  // namespace
