// Caterpillar: grows a coin of payout for every sprout that is matched.
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Caterpillar : public CardData {
 public:
  Caterpillar() {
    money_payout = 8;
    rarity = Rarity::RARE;
    unlock = Unlock::CONDITION;
    types = {"t_animal"};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return event == UnlockEvent::RUN_WIN && unlock_conditions::deck_holds_sets(20);
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Caterpillar>("c035");

}  // namespace
