// Coin Crown: collects 2 coins for every card moved onto the board.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/hat_coins.h"

namespace {

class CoinCrown : public HatData {
 public:
  CoinCrown() {
    lower_pos = {0, 90};
    upper_pos = {-12, -20};
  }

  bool on_card_dealt_to_board(CardData& /*card_data*/, MatchGame& game) override {
    hat_money_collect(*this, game, 2);
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<CoinCrown>("h055");

}  // namespace
