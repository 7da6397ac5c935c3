// Scout Gray paint: when its card is matched, identifies one unidentified card on the board.
#include "rules/cards/board_pick.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"
#include "rules/match/match_game.h"

namespace {

class ScoutGray : public PaintData {
 public:
  bool on_card_match(MatchData& /*match_data*/, CardData& /*card_data*/, MatchGame& game) override {
    const CardDataPtr unknown =
        board_pick(game, game.rng_board, [](const CardData& card) { return !card.identified; });
    if (!unknown) return false;
    unknown->identify();
    return true;
  }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<ScoutGray>("p011");

}  // namespace
