// Sparkle stetson: each card of a match gets as many coins this round as the bar multiplier.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/round_cards.h"
#include "rules/hats/unlock_conditions.h"
#include "rules/match/match_game.h"

namespace {

class SparkleStetson : public HatData {
 public:
  SparkleStetson() {
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::CONDITION;
    lower_pos = {12, 108};
    upper_pos = {-2, -24};
  }

  bool on_match(MatchData& match_data, MatchGame& game) override {
    // The bar's multiplier as it stands, before this match's experience raises it.
    match_data.money_bonus_add_to_each_card(game.multi_add, key);
    return true;
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* /*shop*/) override {
    return event == UnlockEvent::MATCH && game && game->multi_add >= 10;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<SparkleStetson>("h002");

}  // namespace
