// Pizza: its match shares 2 coins with the cards on most slots of the board.
#include "rules/cards/board_slots.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

class Pizza : public CardData {
 public:
  Pizza() {
    rarity = Rarity::UNCOMMON;
    types = {"t_food"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    for (const CardDataPtr& card : board_cards(game)) {
      if (!board_slots::pizza_skips.contains(card->board_i)) card->money_bonus_add(2, key);
    }
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Pizza>("c141");

}  // namespace
