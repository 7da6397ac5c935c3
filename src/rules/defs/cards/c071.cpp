// Shower Cloud: matched in a round, it grows into a rain cloud.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class ShowerCloud : public CardData {
 public:
  ShowerCloud() {
    money_payout = 3;
    spawn = Spawn::DISABLED;
    unlock = Unlock::TYPE;
    types = {"t_sky"};
    tooltip_card_keys = {"c072"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<ShowerCloud>("c071");

}  // namespace
