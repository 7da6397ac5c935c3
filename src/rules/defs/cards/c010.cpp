// Mantel clock: each reveal moves its payout on one hour, from 12 back to 1.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class MantelClock : public CardData {
 public:
  MantelClock() {
    money_payout = 1;
    unlock = Unlock::TYPE;
    types = {"t_furniture"};
    unlock_type_icons = {"t_tool"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<MantelClock>("c010");

}  // namespace
