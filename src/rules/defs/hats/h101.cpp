// Paw Witch Hat: after each deal, the first card of each complete animal set on the board is
// identified and gets +1 payout.
#include "rules/content/card_bundle.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class PawWitchHat : public HatData {
 public:
  PawWitchHat() {
    rarity = Rarity::RARE;
    card_bundles = {CardBundle::from_type("t_animal")};
    tooltip_type_icons = {"t_animal"};
    lower_pos = {0, 90};
    upper_pos = {0, -100};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<PawWitchHat>("h101");

}  // namespace
