// Cherries: its match gains as many coins as the streak multiplier.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Cherries : public CardData {
 public:
  Cherries() {
    money_payout = 3;
    rarity = Rarity::UNCOMMON;
    types = {"t_fruit"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    money_bonus_add(game.multi_add);
    return true;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Cherries>("c013");

}  // namespace
