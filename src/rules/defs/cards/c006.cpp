// Silver medal: worth 3 coins more this round when it makes the round's second match.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class SilverMedal : public CardData {
 public:
  SilverMedal() {
    money_payout = 3;
    types = {"t_shiny"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    if (game.match_number != 1) return false;
    money_bonus_add(3);
    return true;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<SilverMedal>("c006");

}  // namespace
