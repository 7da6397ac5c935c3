// Out of play: the registry drops it at start.
#include "cards/card_data.h"
#include "definition_registry.h"

namespace {

class C062 : public CardData {
 public:
  C062() {
    key = "c062";
    money_payout = 2;
    spawn = Spawn::DISABLED;
    types = {"t_food"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<C062>("c062");

}  // namespace
