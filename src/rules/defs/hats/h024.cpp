// Fuse party hat: matching an explosive ignites every explosive on the board for 1 turn.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class FusePartyHat : public HatData {
 public:
  FusePartyHat() {
    unlock = Unlock::TYPE;
    types = {"t_explosive"};
    card_bundles = {CardBundle::from_type("t_explosive")};
    keywords = {"k_ignite"};
    tooltip_type_icons = {"t_explosive"};
    unlock_type_icons = {"t_explosive"};
    lower_pos = {4, 90};
    upper_pos = {-4, -60};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<FusePartyHat>("h024");

}  // namespace
