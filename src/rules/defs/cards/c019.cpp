// Sprout: the copies another card fills the board with.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class C019 : public CardData {
 public:
  C019() {
    key = "c019";
    money_payout = 1;
    spawn = Spawn::DISABLED;
    types = {"t_produce"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<C019>("c019");

}  // namespace
