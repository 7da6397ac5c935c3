// Cross Cap: after each deal, the cards of one random row and one random column get +1 payout.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class CrossCap : public HatData {
 public:
  CrossCap() {
    rarity = Rarity::UNCOMMON;
    lower_pos = {-4, 90};
    upper_pos = {-4, -10};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<CrossCap>("h102");

}  // namespace
