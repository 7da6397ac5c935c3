// Purse: turned up, it collects its own payout at once.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Purse : public CardData {
 public:
  Purse() {
    money_payout = 3;
    rarity = Rarity::UNCOMMON;
    types = {"t_finance", "t_clothing"};
  }

  bool on_reveal(MatchGame& game) override {
    game.money_collect(money_payout);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Purse>("c024");

}  // namespace
