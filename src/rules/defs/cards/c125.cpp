// Oil Lamp: each card of its match ignites every food card on the board.
#include "rules/cards/card_types.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

class OilLamp : public CardData {
 public:
  OilLamp() {
    money_payout = 1;
    rarity = Rarity::UNCOMMON;
    types = {"t_shiny"};
    keywords = {"k_ignite"};
    tooltip_type_icons = {"t_food"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    for (const CardDataPtr& card : cards_with_type(board_cards(game), "t_food")) card->ignite(1);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<OilLamp>("c125");

}  // namespace
