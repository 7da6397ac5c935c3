// Cloud: matched in a round, it grows into a shower cloud.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Cloud : public CardData {
 public:
  Cloud() {
    money_payout = 1;
    unlock = Unlock::TYPE;
    types = {"t_sky"};
    tooltip_card_keys = {"c071"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Cloud>("c070");

}  // namespace
