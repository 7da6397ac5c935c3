// Chili Pepper: each card of its match ignites every food card on the board.
#include "rules/cards/card_types.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

class ChiliPepper : public CardData {
 public:
  ChiliPepper() {
    money_payout = 3;
    spawn = Spawn::DISABLED;
    types = {"t_produce"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    for (const CardDataPtr& card : cards_with_type(board_cards(game), "t_food")) card->ignite(1);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<ChiliPepper>("c146");

}  // namespace
