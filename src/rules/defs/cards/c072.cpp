// Rain Cloud: the end of the clouds' chain; its match brings rain.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class RainCloud : public CardData {
 public:
  RainCloud() {
    money_payout = 6;
    spawn = Spawn::DISABLED;
    unlock = Unlock::TYPE;
    types = {"t_sky"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<RainCloud>("c072");

}  // namespace
