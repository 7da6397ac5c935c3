// Kite: its match flies 2 coins to a random card that is not beside it.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Kite : public CardData {
 public:
  Kite() {
    money_payout = 2;
    unlock = Unlock::TYPE;
    types = {"t_charm", "t_sky"};
    unlock_type_icons = {"t_shiny"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Kite>("c102");

}  // namespace
