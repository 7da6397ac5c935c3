// Broker Top Hat: after each deal, every finance card on the board is ignited for 2 turns.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/round_cards.h"
#include "rules/hats/unlock_conditions.h"
#include "rules/match/match_game.h"

namespace {

// Ignites the finance cards on the board each time cards are dealt. It goes over the whole board
// and not just the new cards, so one left from an earlier deal is ignited again.
class BrokerTopHat : public HatData {
 public:
  BrokerTopHat() {
    unlock = Unlock::CONDITION;
    types = {"t_finance"};
    tooltip_type_icons = {"t_finance"};
    lower_pos = {0, 90};
    upper_pos = {0, -80};
  }

  bool on_post_deal_cards(MatchGame& game) override {
    for (const CardDataPtr& card : cards_of_type(board_cards(game), "t_finance")) card->ignite(2);
    // The result is false even when cards were ignited.
    return false;
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* /*shop*/) override {
    // The 1000 is asked of a single match: two matches worth 600 each do not unlock the hat.
    return event == UnlockEvent::ROUND_END && game && some_match_worth(round_matches(*game), 1000);
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<BrokerTopHat>("h092");

}  // namespace
