// Firecracker: scores in the round it is matched, then leaves the deck.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Firecracker : public CardData {
 public:
  Firecracker() {
    money_payout = 8;
    unlock = Unlock::TYPE;
    types = {"t_explosive"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Firecracker>("c031");

}  // namespace
