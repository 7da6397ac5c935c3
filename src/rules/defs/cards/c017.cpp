// Crystal Ball: each card of its match identifies a random card on the board.
#include "rules/cards/board_pick.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class CrystalBall : public CardData {
 public:
  CrystalBall() {
    money_payout = 2;
    types = {"t_shiny", "t_charm"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    const CardDataPtr card =
        board_pick(game, game.rng_board, [](const CardData& c) { return !c.identified; });
    if (card) card->identify();
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<CrystalBall>("c017");

}  // namespace
