// Scarf: left unmatched, it ignites a random card; matched while burning, it loses payout.
#include "rules/cards/board_pick.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Scarf : public CardData {
 public:
  Scarf() {
    money_payout = 3;
    spawn = Spawn::DISABLED;
    types = {"t_clothing"};
    keywords = {"k_ignite"};
  }

  bool on_mismatch(MatchGame& game) override {
    const CardDataPtr card =
        board_pick(game, game.rng_board, [](const CardData& c) { return !c.ignited(); });
    if (card) card->ignite(1);
    return false;
  }
  // Matched while burning, it loses a coin for good.
  bool on_match(MatchData& /*match_data*/, MatchGame& /*game*/) override {
    if (ignited()) money_payout_add(-1, key);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Scarf>("c128");

}  // namespace
