// Honey Pot: identifies itself at the round's first match, and gains payout when it is that match.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

namespace {

class HoneyPot : public CardData {
 public:
  HoneyPot() {
    money_payout = 5;
    rarity = Rarity::RARE;
    types = {"t_food"};
    keywords = {"k_identify"};
  }

  bool on_match(MatchData& match_data, MatchGame& /*game*/) override {
    if (match_data.match_number == 0) money_payout_add(5, key);
    return false;
  }
  // The round's first match gives away every one of it still waiting, wherever it lies.
  bool on_other_match(MatchData& /*match_data*/, MatchGame& /*game*/) override {
    if (!matched() && !identified) identify();
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<HoneyPot>("c140");

}  // namespace
