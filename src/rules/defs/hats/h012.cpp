// Paw sombrero: matching an animal gives every animal matched earlier this round +1 coin this
// round.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class PawSombrero : public HatData {
 public:
  PawSombrero() {
    unlock = Unlock::CONDITION;
    types = {"t_animal"};
    card_bundles = {CardBundle::from_type("t_animal")};
    tooltip_type_icons = {"t_animal"};
    unlock_type_icons = {"t_animal"};
    lower_pos = {4, 90};
    upper_pos = {-4, -36};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<PawSombrero>("h012");

}  // namespace
