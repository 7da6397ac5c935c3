// Candy Bowler: the grumpy cat's starting hat: when the round ends, every card of the last match
// gets a bonus of one coin for each hat on the stack.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"
#include "rules/run/player_run.h"

namespace {

class CandyBowler : public HatData {
 public:
  CandyBowler() {
    spawn = Spawn::DISABLED;
    lower_pos = {0, 96};
    upper_pos = {-10, -24};
  }

  bool on_match_game_end(MatchGame& game) override {
    if (game.match_number <= 0) return false;
    MatchData& last = *game.matches[static_cast<std::size_t>(game.match_number - 1)];
    last.money_bonus_add_to_each_card(static_cast<Money>(game.run().hats.size()), key);
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<CandyBowler>("h089");

}  // namespace
