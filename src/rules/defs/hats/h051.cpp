// Painter's party hat: each matched card that wears a paint gives 100 experience.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class PaintersPartyHat : public HatData {
 public:
  PaintersPartyHat() {
    rarity = Rarity::UNCOMMON;
    lower_pos = {0, 90};
    upper_pos = {-4, -72};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<PaintersPartyHat>("h051");

}  // namespace
