// Starry witch hat: each step the bar multiplier rises adds +1 to the multiplier of every match of
// the round so far.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class StarryWitchHat : public HatData {
 public:
  StarryWitchHat() {
    rarity = Rarity::RARE;
    lower_pos = {0, 90};
    upper_pos = {28, -50};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<StarryWitchHat>("h030");

}  // namespace
