// Bow and arrow: a hero whose match raises its own multiplier.
#include "rules/cards/hero_rules.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

namespace {

// Its own match gains multiplier directly, while matches of other cards are passed to the shared
// gift_rule. With no match_master check, each on_match call adds 1, so two calls for one match
// would add 2.
class BowAndArrow : public CardData {
 public:
  BowAndArrow() {
    money_payout = 1;
    unlock = Unlock::TYPE;
    types = {"t_hero"};
  }

  bool on_match(MatchData& match_data, MatchGame& /*game*/) override {
    match_data.multiplier_add(1, key);
    return false;
  }
  bool on_other_match(MatchData& match_data, MatchGame& game) override {
    gift_rule(*this, match_data, game);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<BowAndArrow>("c121");

}  // namespace
