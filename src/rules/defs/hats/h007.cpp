// Coin cap: the orange cat's starting hat; each turn that ends without a match collects 3 coins.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/hat_coins.h"

namespace {

class CoinCap : public HatData {
 public:
  CoinCap() {
    spawn = Spawn::DISABLED;
    lower_pos = {45, 90};
    upper_pos = {-5, 0};
  }

  bool on_turn_end_no_matches(MatchGame& game) override {
    hat_money_collect(*this, game, 3);
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<CoinCap>("h007");

}  // namespace
