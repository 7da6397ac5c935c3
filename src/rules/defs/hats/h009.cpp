// Glitter Top Hat: when the round ends, after the other hats, the last match's multiplier is
// doubled.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class GlitterTopHat : public HatData {
 public:
  GlitterTopHat() {
    rarity = Rarity::RARE;
    lower_pos = {0, 80};
    upper_pos = {0, -50};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<GlitterTopHat>("h009");

}  // namespace
