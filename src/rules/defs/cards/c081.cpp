// Four-leaf clover: rain right after its match makes a pair of flowers bloom.
#include "rules/cards/card_sets.h"
#include "rules/cards/card_types.h"
#include "rules/cards/room_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

namespace {

class FourLeafClover : public CardData {
 public:
  FourLeafClover() {
    money_payout = 3;
    unlock = Unlock::CONDITION;
    types = {"t_charm"};
    tooltip_card_keys = {"c082"};
  }

  // Once per match, on the master of the match just before: rain brings flowers.
  bool on_other_match(MatchData& match_data, MatchGame& game) override {
    if (!match_master || !matched() || game.match_number - match_number != 1) return false;
    if (count_with_key(match_data.card_data_list, "c072") == 0) return false;
    game.cards_add_and_match(card_set_new("c082"));
    game.stat_add("card_match_flower_count", 1);
    return false;
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* /*shop*/) override {
    return event == UnlockEvent::ROUND_END &&
           unlock_conditions::round_matched_with_key(game, "c072") >= 3;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<FourLeafClover>("c081");

}  // namespace
