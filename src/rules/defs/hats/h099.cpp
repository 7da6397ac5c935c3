// Carrot witch hat: matching produce matches a temporary set of cookies too.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class CarrotWitchHat : public HatData {
 public:
  CarrotWitchHat() {
    rarity = Rarity::UNCOMMON;
    card_bundles = {CardBundle::from_type("t_produce")};
    tooltip_type_icons = {"t_produce"};
    lower_pos = {0, 90};
    upper_pos = {0, -90};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<CarrotWitchHat>("h099");

}  // namespace
