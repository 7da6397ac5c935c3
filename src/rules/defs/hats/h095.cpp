// Bone party hat: each round a temporary set of bones joins the deck; until it is matched, the
// round's matches earn +1, +2, +3 and so on per card.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class BonePartyHat : public HatData {
 public:
  BonePartyHat() {
    unlock = Unlock::CONDITION;
    tooltip_card_keys = {"c905"};
    unlock_type_icons = {"t_transport"};
    lower_pos = {0, 90};
    upper_pos = {0, -90};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<BonePartyHat>("h095");

}  // namespace
