// Shower Cloud: matched in a round, it grows into a rain cloud.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class ShowerCloud : public CardData {
 public:
  ShowerCloud() {
    money_payout = 3;
    spawn = Spawn::DISABLED;
    unlock = Unlock::TYPE;
    types = {"t_sky"};
    tooltip_card_keys = {"c072"};
  }

  // Matched this round, it is a rain cloud from the next round on.
  bool on_match_game_end(MatchGame& /*game*/) override {
    if (matched()) transform("c072");
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<ShowerCloud>("c071");

}  // namespace
