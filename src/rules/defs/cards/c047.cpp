// Goat: a coin more for every fruit or clothing card that is matched.
#include <string>

#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Goat : public CardData {
 public:
  Goat() {
    money_payout = 1;
    unlock = Unlock::CONDITION;
    types = {"t_animal"};
    tooltip_type_icons = {"t_fruit", "t_clothing"};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return event == UnlockEvent::ROUND_END &&
           unlock_conditions::stat_reached(unlock_conditions::ROUNDS_WON, 15);
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_plain(unlock_conditions::ROUNDS_WON);
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Goat>("c047");

}  // namespace
