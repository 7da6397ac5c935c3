// Blast: its match raises its payout for the structures on the board, most for those beside it.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Blast : public CardData {
 public:
  Blast() {
    rarity = Rarity::RARE;
    unlock = Unlock::TYPE;
    types = {"t_explosive"};
    tooltip_type_icons = {"t_structure"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Blast>("c092");

}  // namespace
