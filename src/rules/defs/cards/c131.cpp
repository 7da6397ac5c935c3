// Circus Tent: each card of its match identifies a set of animals on the board, or one animal.
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class CircusTent : public CardData {
 public:
  CircusTent() {
    money_payout = 2;
    unlock = Unlock::CONDITION;
    types = {"t_structure"};
    tooltip_type_icons = {"t_animal"};
    unlock_type_icons = {"t_animal"};
  }

  // Every animal card has been discovered; asked as cards join the deck in the shop and at each
  // round's end.
  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return (event == UnlockEvent::SHOP_CARDS_ADD || event == UnlockEvent::ROUND_END) &&
           unlock_conditions::type_all_discovered("t_animal");
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<CircusTent>("c131");

}  // namespace
