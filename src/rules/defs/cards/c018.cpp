// Potted plant: 3 coins more this round when matched from a corner.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class PottedPlant : public CardData {
 public:
  PottedPlant() {
    money_payout = 3;
    unlock = Unlock::TYPE;
    types = {"t_furniture"};
    unlock_type_icons = {"t_tool"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<PottedPlant>("c018");

}  // namespace
