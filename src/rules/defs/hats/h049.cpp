// Carpenter's bowler: each matched structure card gives the furniture next to it +2 coins this
// round.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class CarpentersBowler : public HatData {
 public:
  CarpentersBowler() {
    unlock = Unlock::CONDITION;
    types = {"t_structure"};
    card_bundles = {CardBundle::from_type("t_structure")};
    tooltip_type_icons = {"t_structure", "t_furniture"};
    lower_pos = {0, 90};
    upper_pos = {-6, -24};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<CarpentersBowler>("h049");

}  // namespace
