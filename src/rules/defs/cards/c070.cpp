// Cloud: matched in a round, it grows into a shower cloud.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Cloud : public CardData {
 public:
  Cloud() {
    money_payout = 1;
    unlock = Unlock::TYPE;
    types = {"t_sky"};
    tooltip_card_keys = {"c071"};
  }

  // Matched this round, it is a shower cloud from the next round on.
  bool on_match_game_end(MatchGame& /*game*/) override {
    if (matched()) transform("c071");
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Cloud>("c070");

}  // namespace
