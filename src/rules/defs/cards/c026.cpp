// Coffee: matched in the round's last turn, it adds turns.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Coffee : public CardData {
 public:
  Coffee() {
    money_payout = 3;
    types = {"t_food"};
  }

  // Matched in the round's last turn, it buys a turn for each card of a set.
  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    if (match_master && game.turns_remaining <= 1) game.turns_remaining_add(game.cards_per_match);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Coffee>("c026");

}  // namespace
