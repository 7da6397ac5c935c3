// Picnic fez: a fruit match right after an animal match, or the other way round, gives both +1
// multiplier.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class PicnicFez : public HatData {
 public:
  PicnicFez() {
    rarity = Rarity::UNCOMMON;
    tooltip_type_icons = {"t_fruit", "t_animal"};
    lower_pos = {-4, 80};
    upper_pos = {-4, -60};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<PicnicFez>("h104");

}  // namespace
