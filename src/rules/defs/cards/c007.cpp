// Flying money: loses a coin of payout each time it is left unmatched.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class FlyingMoney : public CardData {
 public:
  FlyingMoney() {
    money_payout = 8;
    types = {"t_finance"};
  }

  bool on_mismatch(MatchGame& /*game*/) override {
    money_payout_add(-1);
    return true;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<FlyingMoney>("c007");

}  // namespace
