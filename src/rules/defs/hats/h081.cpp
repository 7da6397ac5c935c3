// Fire Witch Hat: after the round's second deal, every card on the board is ignited for 8 turns.
#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/round_cards.h"
#include "rules/hats/unlock_conditions.h"

namespace {

class FireWitchHat : public HatData {
 public:
  FireWitchHat() {
    unlock = Unlock::CONDITION;
    keywords = {"k_ignite"};
    lower_pos = {6, 96};
    upper_pos = {-6, -80};
  }

  // Asked as a round starts, of the run's deck.
  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return event == UnlockEvent::ROUND_START && content_run().deck_cards().size() >= 32;
  }

  bool on_match_game_start(MatchGame& /*game*/) override {
    counter = 2;
    return false;
  }
  bool on_post_deal_cards(MatchGame& game) override {
    // Only the round's second wave: the count goes on below 0 after it.
    if (--counter != 0) return false;
    for (const CardDataPtr& card : board_cards(game)) card->ignite(8);
    return false;
  }
  bool on_match_game_cleanup(MatchGame& /*game*/) override {
    counter = 0;
    return false;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<FireWitchHat>("h081");

}  // namespace
