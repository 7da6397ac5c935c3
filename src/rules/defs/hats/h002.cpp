// Sparkle stetson: each card of a match gets as many coins this round as the bar multiplier.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class SparkleStetson : public HatData {
 public:
  SparkleStetson() {
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::CONDITION;
    lower_pos = {12, 108};
    upper_pos = {-2, -24};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<SparkleStetson>("h002");

}  // namespace
