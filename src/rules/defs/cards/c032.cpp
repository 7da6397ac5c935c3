// Salt shaker: its match grows its payout, then seasons every food card of the deck with it.
#include "rules/cards/deck_buffs.h"
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class SaltShaker : public CardData {
 public:
  SaltShaker() {
    rarity = Rarity::RARE;
    unlock = Unlock::CONDITION;
    types = {"t_trinket"};
    tooltip_type_icons = {"t_food"};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return event == UnlockEvent::RUN_WIN && unlock_conditions::deck_holds_sets(20);
  }

  // Each card of the set grows, then shares what it has grown to.
  bool on_match(MatchData& /*match_data*/, MatchGame& /*game*/) override {
    money_payout_add(1, key);
    return false;
  }
  bool on_post_match(MatchData& /*match_data*/, MatchGame& game) override {
    deck_type_bonus(game, "t_food", money_payout, *this);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<SaltShaker>("c032");

}  // namespace
