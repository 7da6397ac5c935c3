// Sunflower: its match sows sprouts on every empty slot of the board.
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Sunflower : public CardData {
 public:
  Sunflower() {
    money_payout = 1;
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::CONDITION;
    types = {"t_produce"};
    tooltip_card_keys = {"c019"};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return event == UnlockEvent::RUN_WIN && unlock_conditions::deck_holds_sets(20);
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Sunflower>("c020");

}  // namespace
