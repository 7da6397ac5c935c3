// Shield Fez: at the cleanup, shields matched right before a ring match become crowns.
#include <cstddef>

#include "rules/content/card_bundle.h"
#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/round_cards.h"
#include "rules/hats/unlock_conditions.h"
#include "rules/match/match_game.h"

namespace {

class ShieldFez : public HatData {
 public:
  ShieldFez() {
    unlock = Unlock::CONDITION;
    types = {"t_clothing"};
    card_bundles = {CardBundle::from_key("c114")};
    tooltip_card_keys = {"c127"};
    lower_pos = {2, 90};
    upper_pos = {2, -60};
  }

  // Asked as a round starts, of the run's deck.
  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return event == UnlockEvent::ROUND_START &&
           deck_holds_all(content_run().deck_cards(), {"c106", "c112", "c113", "c114"});
  }

  bool on_match_game_cleanup(MatchGame& game) override {
    const MatchSpan made = round_matches(game);
    for (std::size_t i = 1; i < made.size(); ++i) {
      if (!cards_hold_key(made[i]->card_data_list, "c012")) continue;
      for (const CardDataPtr& card : made[i - 1]->card_data_list) {
        // The shield leaves the deck and a crown with its state takes its place.
        if (card->key == "c114" && !card->deleted) card->transform("c127");
      }
    }
    return false;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<ShieldFez>("h074");

}  // namespace
