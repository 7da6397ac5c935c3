// Puzzle Piece: each card of its match gives experience.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class PuzzlePiece : public CardData {
 public:
  PuzzlePiece() {
    money_payout = 3;
    rarity = Rarity::UNCOMMON;
    types = {"t_trinket"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    game.xp_add(250);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<PuzzlePiece>("c015");

}  // namespace
