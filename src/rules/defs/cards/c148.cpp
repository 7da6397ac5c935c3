// Pumpkin: its match gives the cards in the centre of the board a coin more.
#include "rules/cards/board_slots.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

class Pumpkin : public CardData {
 public:
  Pumpkin() {
    money_payout = 5;
    rarity = Rarity::UNCOMMON;
    spawn = Spawn::DISABLED;
    types = {"t_produce"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    for (const CardDataPtr& card : board_cards(game)) {
      if (board_slots::centre.contains(card->board_i)) card->money_bonus_add(1, key);
    }
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Pumpkin>("c148");

}  // namespace
