// Stopwatch: its match gains 2 coins for each turn already played.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"
#include "rules/run/player_run.h"

namespace {

class Stopwatch : public CardData {
 public:
  Stopwatch() {
    money_payout = 1;
    rarity = Rarity::UNCOMMON;
    types = {"t_trinket"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    // Negative when effects left more turns than the run plays per round.
    const Money played = static_cast<Money>(game.run().turns) - game.turns_remaining;
    money_bonus_add(money_mul(2, played));
    return true;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Stopwatch>("c028");

}  // namespace
