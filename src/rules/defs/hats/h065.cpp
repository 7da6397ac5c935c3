// Powder witch hat: matching an explosive ignites a set of monsters on the board for 1 turn, unlit
// ones first.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class PowderWitchHat : public HatData {
 public:
  PowderWitchHat() {
    unlock = Unlock::TYPE | Unlock::CONDITION;
    types = {"t_explosive"};
    card_bundles = {CardBundle::from_types({"t_monster", "t_explosive"})};
    keywords = {"k_ignite"};
    tooltip_type_icons = {"t_explosive", "t_monster"};
    unlock_type_icons = {"t_monster"};
    lower_pos = {-5, 96};
    upper_pos = {-12, -96};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<PowderWitchHat>("h065");

}  // namespace
