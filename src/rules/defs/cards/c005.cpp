// Strawberry: each of its matches raises its payout by a coin for good.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Strawberry : public CardData {
 public:
  Strawberry() {
    money_payout = 1;
    rarity = Rarity::UNCOMMON;
    types = {"t_fruit"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& /*game*/) override {
    money_payout_add(1);
    return true;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Strawberry>("c005");

}  // namespace
