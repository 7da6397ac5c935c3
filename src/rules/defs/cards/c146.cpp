// Chili Pepper: each card of its match ignites every food card on the board.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class ChiliPepper : public CardData {
 public:
  ChiliPepper() {
    money_payout = 3;
    spawn = Spawn::DISABLED;
    types = {"t_produce"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<ChiliPepper>("c146");

}  // namespace
