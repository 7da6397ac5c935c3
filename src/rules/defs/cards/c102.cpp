// Kite: its match flies 2 coins to a random card that is not beside it.
#include "rules/cards/board_pick.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/utils.h"
#include "rules/match/match_game.h"

namespace {

class Kite : public CardData {
 public:
  Kite() {
    money_payout = 2;
    unlock = Unlock::TYPE;
    types = {"t_charm", "t_sky"};
    unlock_type_icons = {"t_shiny"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    const CardDataPtr card = board_pick(game, game.rng_board, [this](const CardData& c) {
      return !Utils::board_is_adjacent(board_i, c.board_i);
    });
    if (card) card->money_bonus_add(2, key);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Kite>("c102");

}  // namespace
