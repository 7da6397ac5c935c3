// Mirror: its match gains, for this round, what the previous match's cards pay.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Mirror : public CardData {
 public:
  Mirror() {
    money_payout = 1;
    rarity = Rarity::UNCOMMON;
    types = {"t_trinket", "t_shiny"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Mirror>("c009");

}  // namespace
