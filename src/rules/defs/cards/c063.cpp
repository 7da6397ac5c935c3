// Out of play: the registry drops it at start.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class C063 : public CardData {
 public:
  C063() {
    key = "c063";
    money_payout = 1;
    spawn = Spawn::DISABLED;
    types = {"t_animal"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<C063>("c063");

}  // namespace
