// Goggles: turned up, it identifies a cheap face-down card, which gains a bonus.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Goggles : public CardData {
 public:
  Goggles() {
    money_payout = 4;
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::CONDITION;
    types = {"t_clothing"};
    keywords = {"k_identify"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Goggles>("c109");

}  // namespace
