// Bomb: its match gains a coin for each card left next to it on the board.
#include <string>

#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Bomb : public CardData {
 public:
  Bomb() {
    money_payout = 1;
    unlock = Unlock::TYPE;
    types = {"t_explosive"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_plain(unlock_conditions::IGNITE_COUNT);
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    money_bonus_add(static_cast<Money>(game.board_find_adjacent(board_i).size()));
    return true;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Bomb>("c055");

}  // namespace
