// Lucky sombrero: the round's first match gets +5 multiplier, unless a turn went by without a match
// before it.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/match_multiplier.h"
#include "rules/hats/round_cards.h"
#include "rules/hats/unlock_conditions.h"
#include "rules/match/match_game.h"

namespace {

class LuckySombrero : public HatData {
 public:
  LuckySombrero() {
    unlock = Unlock::CONDITION;
    lower_pos = {0, 90};
    upper_pos = {0, -48};
  }

  bool on_match_game_start(MatchGame& /*game*/) override {
    counter = 1;
    return false;
  }
  bool on_turn_end_no_matches(MatchGame& /*game*/) override {
    counter = 0;
    return false;
  }
  bool on_match(MatchData& match_data, MatchGame& /*game*/) override {
    if (counter <= 0) return false;
    counter = 0;
    return match_multiplier_raise(match_data, 5, key);
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* /*shop*/) override {
    return event == UnlockEvent::MATCH && game && game->turns_used == 0;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<LuckySombrero>("h026");

}  // namespace
