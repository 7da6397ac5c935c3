// Briefcase: each card of its match loses payout and identifies a trinket on the board.
#include "rules/cards/board_pick.h"
#include "rules/cards/card_types.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Briefcase : public CardData {
 public:
  Briefcase() {
    money_payout = 8;
    types = {"t_finance"};
    keywords = {"k_identify"};
    tooltip_type_icons = {"t_trinket"};
  }

  // Each appraisal costs it a coin of payout, whether it finds a trinket or not.
  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    money_payout_add(-1, key);
    const CardDataPtr card = board_pick(game, game.rng_board, [](const CardData& c) {
      return !c.identified && has_type(c, "t_trinket");
    });
    if (card) card->identify();
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Briefcase>("c115");

}  // namespace
