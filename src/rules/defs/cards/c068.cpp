// Bank: its match grows its payout, then pays interest to every finance card of the deck.
#include <string>

#include "rules/cards/type_buffer.h"
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Bank : public TypeBuffer {
 public:
  Bank() : TypeBuffer("t_finance") {
    rarity = Rarity::RARE;
    unlock = Unlock::CONDITION;
    types = {"t_structure", "t_finance"};
    tooltip_type_icons = {"t_finance"};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return event == UnlockEvent::ROUND_END &&
           unlock_conditions::stat_reached(unlock_conditions::MONEY_EARNED, 1000000);
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_full(unlock_conditions::MONEY_EARNED);
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Bank>("c068");

}  // namespace
