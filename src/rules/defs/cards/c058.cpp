// Teddy bear: a coin more this round each time it is turned up.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class TeddyBear : public CardData {
 public:
  TeddyBear() {
    money_payout = 2;
    types = {"t_trinket"};
  }

  bool on_reveal(MatchGame& /*game*/) override {
    money_bonus_add(1);
    return true;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<TeddyBear>("c058");

}  // namespace
