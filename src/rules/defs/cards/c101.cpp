// Hamsa: its match gains, for this round, what the cards beside it pay.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Hamsa : public CardData {
 public:
  Hamsa() {
    money_payout = 3;
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_charm"};
    unlock_type_icons = {"t_shiny"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Hamsa>("c101");

}  // namespace
