// Die: its match rolls 1 to 6 extra coins for this round.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Die : public CardData {
 public:
  Die() { types = {"t_trinket"}; }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    money_bonus_add(game.rng.randi_range(1, 6));
    return true;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Die>("c008");

}  // namespace
