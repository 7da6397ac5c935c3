// Coin Crown: collects 2 coins for every card moved onto the board.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class CoinCrown : public HatData {
 public:
  CoinCrown() {
    lower_pos = {0, 90};
    upper_pos = {-12, -20};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<CoinCrown>("h055");

}  // namespace
