// Tower: each card of its match collects coins for every earlier match of the round.
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Tower : public CardData {
 public:
  Tower() {
    money_payout = 5;
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_structure", "t_sky"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_full(unlock_conditions::MONEY_EARNED);
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    if (game.match_number > 0) game.money_collect(money_mul(5, game.match_number));
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Tower>("c135");

}  // namespace
