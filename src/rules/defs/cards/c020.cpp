// Sunflower: its match sows sprouts on every empty slot of the board.
#include "rules/cards/card_sets.h"
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Sunflower : public CardData {
 public:
  Sunflower() {
    money_payout = 1;
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::CONDITION;
    types = {"t_produce"};
    tooltip_card_keys = {"c019"};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return event == UnlockEvent::RUN_WIN && unlock_conditions::deck_holds_sets(20);
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    if (!match_master) return false;
    game.state_queue([&game] {
      // Each copy carries a temporary-card paint of its own.
      if (const CardDataPtr sprout = card_new_for_round("c019")) game.card_fill_board(*sprout);
    });
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Sunflower>("c020");

}  // namespace
