// Chair: at the round's start, a coin more for each hat the cat wears.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Chair : public CardData {
 public:
  Chair() {
    money_payout = 1;
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_furniture"};
    unlock_type_icons = {"t_tool"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Chair>("c011");

}  // namespace
