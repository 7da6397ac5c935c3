// Paw crown: the round's animal matches get +0, +1, +2 and so on to their multiplier.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class PawCrown : public HatData {
 public:
  PawCrown() {
    rarity = Rarity::UNCOMMON;
    types = {"t_animal"};
    card_bundles = {CardBundle::from_type("t_animal")};
    tooltip_type_icons = {"t_animal"};
    lower_pos = {0, 96};
    upper_pos = {0, -8};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<PawCrown>("h015");

}  // namespace
