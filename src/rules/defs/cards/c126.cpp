// Dragon: a monster whose match sets a pair of heroes on fire.
#include "rules/cards/card_types.h"
#include "rules/cards/hero_rules.h"
#include "rules/cards/ignite_sets.h"
#include "rules/cards/room_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

// Its own match ignites a random set chosen from hero cards, with a strength of 1, while matches
// of other cards go to the shared tombstone rule. The unlock depends on how much of the board is
// burning at a match.
class Dragon : public CardData {
 public:
  Dragon() {
    money_payout = 3;
    unlock = Unlock::TYPE | Unlock::CONDITION;
    types = {"t_monster"};
    keywords = {"k_ignite"};
    tooltip_type_icons = {"t_hero"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    // Without this check, each card of the match would ignite a set of its own.
    if (!match_master) return false;
    ignite_random_set(
        game, [](const CardData& card) { return has_type(card, "t_hero"); }, 1);
    return false;
  }
  bool on_other_match(MatchData& match_data, MatchGame& game) override {
    tombstone_rule(*this, match_data, game);
    return false;
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* /*shop*/) override {
    // The bound is inclusive: 7 ignited is not enough, 8 is.
    return event == UnlockEvent::MATCH && unlock_conditions::board_ignited(game) >= 8;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Dragon>("c126");

}  // namespace
