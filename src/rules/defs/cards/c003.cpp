// Watermelon: its match draws a pair of fruit flies onto the board.
#include "rules/cards/card_sets.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Watermelon : public CardData {
 public:
  Watermelon() {
    money_payout = 4;
    types = {"t_fruit"};
    tooltip_card_keys = {"c903"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    if (!match_master) return false;
    game.state_queue([&game] { game.card_add_random_to_board(card_set_new("c903")); });
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Watermelon>("c003");

}  // namespace
