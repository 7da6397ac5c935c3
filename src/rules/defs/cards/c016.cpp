// Cheese: 2 coins more this round each time it is left unmatched.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Cheese : public CardData {
 public:
  Cheese() {
    money_payout = 1;
    types = {"t_food"};
  }

  bool on_mismatch(MatchGame& /*game*/) override {
    money_bonus_add(2);
    return true;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Cheese>("c016");

}  // namespace
