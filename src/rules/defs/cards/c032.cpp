// Salt shaker: its match grows its payout, then seasons every food card of the deck with it.
#include "rules/cards/type_buffer.h"
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class SaltShaker : public TypeBuffer {
 public:
  SaltShaker() : TypeBuffer("t_food") {
    rarity = Rarity::RARE;
    unlock = Unlock::CONDITION;
    types = {"t_trinket"};
    tooltip_type_icons = {"t_food"};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return event == UnlockEvent::RUN_WIN && unlock_conditions::deck_holds_sets(20);
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<SaltShaker>("c032");

}  // namespace
