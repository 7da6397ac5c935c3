// Broom Witch Hat: after a card removal in the shop, every card left in the deck gets +1 payout.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class BroomWitchHat : public HatData {
 public:
  BroomWitchHat() {
    rarity = Rarity::UNCOMMON;
    lower_pos = {0, 90};
    upper_pos = {-4, -80};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<BroomWitchHat>("h053");

}  // namespace
