// Out of play: the registry drops it at start.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class C064 : public CardData {
 public:
  C064() {
    key = "c064";
    money_payout = 2;
    spawn = Spawn::DISABLED;
    types = {"t_animal"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<C064>("c064");

}  // namespace
