// Out of play: the registry drops it at start.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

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
