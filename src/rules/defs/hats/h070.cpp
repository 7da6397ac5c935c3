// Toolbox bucket hat: matching a tool gives every hero on the board +2 coins this round.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class ToolboxBucketHat : public HatData {
 public:
  ToolboxBucketHat() {
    unlock = Unlock::CONDITION;
    types = {"t_tool", "t_hero"};
    card_bundles = {CardBundle::from_type("t_tool")};
    tooltip_type_icons = {"t_tool", "t_hero"};
    lower_pos = {6, 96};
    upper_pos = {0, -48};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<ToolboxBucketHat>("h070");

}  // namespace
