// Sprout: the copies another card fills the board with.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Sprout : public CardData {
 public:
  Sprout() {
    money_payout = 1;
    spawn = Spawn::DISABLED;
    types = {"t_produce"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Sprout>("c019");

}  // namespace
