// Credit Card: rich, but its match's multiplier stays at 1.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

namespace {

class CreditCard : public CardData {
 public:
  CreditCard() {
    money_payout = 15;
    types = {"t_finance"};
  }

  bool on_post_match(MatchData& match_data, MatchGame& /*game*/) override {
    match_data.multiplier_fixed_set(1, key);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<CreditCard>("c029");

}  // namespace
