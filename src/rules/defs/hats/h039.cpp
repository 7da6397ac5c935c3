// Hourglass Stetson: taking an uncommon or rare card from a pack adds a turn per round for the rest
// of the run.
#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/unlock_conditions.h"

namespace {

class HourglassStetson : public HatData {
 public:
  HourglassStetson() {
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::CONDITION;
    lower_pos = {4, 84};
    upper_pos = {4, -60};
  }

  // Asked as a round starts, of the run's deck.
  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return event == UnlockEvent::ROUND_START &&
           deck_uncommon_or_rare_count(content_run().deck_cards()) >=
               4 * content_run().cards_per_match();
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<HourglassStetson>("h039");

}  // namespace
