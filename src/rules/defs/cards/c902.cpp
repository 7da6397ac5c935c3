// Tin can: throwaway card that a hat creates; its match scrambles the board.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class TinCan : public CardData {
 public:
  TinCan() {
    rarity = Rarity::TRASH;
    spawn = Spawn::DISABLED;
    types = {"t_trash"};
  }

  bool on_post_match(MatchData& /*match_data*/, MatchGame& game) override {
    game.state_queue([&game] { game.cards_scramble(); });
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<TinCan>("c902");

}  // namespace
