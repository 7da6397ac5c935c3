// Pie: pays more when matched in the round's last turn and in the round's last match.
#include <string>

#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Pie : public CardData {
 public:
  Pie() {
    money_payout = 2;
    unlock = Unlock::CONDITION;
    types = {"t_food"};
    unlock_type_icons = {"t_fruit"};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return event == UnlockEvent::ROUND_END &&
           unlock_conditions::stat_reached(unlock_conditions::MATCH_FRUIT_COUNT, 50);
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_plain(unlock_conditions::MATCH_FRUIT_COUNT);
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Pie>("c025");

}  // namespace
