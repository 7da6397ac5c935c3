// Rock: left unmatched, it may crack open on emeralds or rings, more likely each time.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Rock : public CardData {
 public:
  Rock() {
    money_payout = 1;
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::CONDITION;
    types = {"t_shiny"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Rock>("c041");

}  // namespace
