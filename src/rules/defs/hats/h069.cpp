// Ghost party hat: matching a ghost identifies every old key on the board and gives it +1 coin for
// good.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class GhostPartyHat : public HatData {
 public:
  GhostPartyHat() {
    unlock = Unlock::TYPE | Unlock::CONDITION;
    types = {"t_monster"};
    card_bundles = {CardBundle::from_key("c088"), CardBundle::from_key("c077")};
    lower_pos = {6, 96};
    upper_pos = {-4, -72};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<GhostPartyHat>("h069");

}  // namespace
