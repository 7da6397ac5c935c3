// Gem beanie: each matched uncommon card gives its match +1 multiplier, each rare card +2.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class GemBeanie : public HatData {
 public:
  GemBeanie() {
    rarity = Rarity::RARE;
    lower_pos = {4, 80};
    upper_pos = {-4, -40};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<GemBeanie>("h052");

}  // namespace
