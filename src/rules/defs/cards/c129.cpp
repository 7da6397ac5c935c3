// Tomato: 2 coins more when matched the first time it is turned up in a round.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

namespace {

class Tomato : public CardData {
 public:
  Tomato() {
    money_payout = 2;
    types = {"t_produce", "t_fruit"};
  }

  bool on_reveal(MatchGame& /*game*/) override {
    counter = money_add(counter, 1);
    return true;
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& /*game*/) override {
    // Only a match on the round's first reveal pays.
    if (counter != 1) return false;
    money_bonus_add(2);
    return true;
  }

  bool on_match_game_cleanup(MatchGame& /*game*/) override {
    counter = 0;
    return true;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Tomato>("c129");

}  // namespace
