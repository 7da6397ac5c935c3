// Bee: its match pollinates a pair of sunflowers onto the board.
#include <string>

#include "rules/cards/card_sets.h"
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

// Keeps no state of its own; its match effect goes through the game's state queue.
class Bee : public CardData {
 public:
  Bee() {
    money_payout = 1;
    rarity = Rarity::RARE;
    unlock = Unlock::CONDITION;
    types = {"t_animal"};
    tooltip_card_keys = {"c020"};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return event == UnlockEvent::ROUND_END &&
           unlock_conditions::stat_reached(unlock_conditions::ROUNDS_WON, 15);
  }

  // Shows the same statistic that condition_unlock_event tests, so the two must change together.
  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_plain(unlock_conditions::ROUNDS_WON);
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    // Only the master card goes on, so a match queues one set rather than one per matched card.
    if (!match_master) return false;
    // The new set is made when the queued step runs, not at the match. The lambda holds game by
    // reference, so game must outlive the queue.
    game.state_queue([&game] { game.card_add_random_to_board(card_set_new("c020")); });
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Bee>("c021");

}  // namespace
