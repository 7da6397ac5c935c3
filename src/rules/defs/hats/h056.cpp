// Smouldering Top Hat: after each deal, every board card with a payout of 2 or less is ignited for
// 2 turns.
#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/round_cards.h"
#include "rules/hats/unlock_conditions.h"

namespace {

class SmoulderingTopHat : public HatData {
 public:
  SmoulderingTopHat() {
    spawn = Spawn::ENABLED | Spawn::UNIQUE;
    unlock = Unlock::CONDITION;
    keywords = {"k_ignite"};
    lower_pos = {4, 90};
    upper_pos = {-4, -60};
  }

  // Asked as a round starts, of the run's deck.
  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return event == UnlockEvent::ROUND_START &&
           deck_payout_at_most_count(content_run().deck_cards(), 2) >= 12;
  }

  bool on_post_deal_cards(MatchGame& game) override {
    for (const CardDataPtr& card : board_cards(game)) {
      if (card->money_payout <= 2) card->ignite(2);
    }
    return false;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<SmoulderingTopHat>("h056");

}  // namespace
