// Firecracker: scores in the round it is matched, then leaves the deck.
#include <string>

#include "rules/cards/unlock_conditions.h"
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

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_plain(unlock_conditions::IGNITE_COUNT);
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Firecracker>("c031");

}  // namespace
