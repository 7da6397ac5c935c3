// Out of play: the registry drops it at start.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class C065 : public CardData {
 public:
  C065() {
    key = "c065";
    money_payout = 3;
    types = {"t_animal"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<C065>("c065");

}  // namespace
