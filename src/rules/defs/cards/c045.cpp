// Milk: each card of its match gives experience.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Milk : public CardData {
 public:
  Milk() {
    money_payout = 1;
    spawn = Spawn::DISABLED;
    types = {"t_produce"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    game.xp_add(100);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Milk>("c045");

}  // namespace
