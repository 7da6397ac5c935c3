// Conjurer's party hat: after a trinket match, a temporary set of rabbits is matched too.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class ConjurersPartyHat : public HatData {
 public:
  ConjurersPartyHat() {
    rarity = Rarity::UNCOMMON;
    types = {"t_trinket", "t_animal"};
    tooltip_type_icons = {"t_trinket"};
    lower_pos = {2, 96};
    upper_pos = {-4, -60};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<ConjurersPartyHat>("h083");

}  // namespace
