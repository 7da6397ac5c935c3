// Fireworks: turned up, they give the cards beside them a coin more.
#include <string>

#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Fireworks : public CardData {
 public:
  Fireworks() {
    money_payout = 3;
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_explosive", "t_sky"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_plain(unlock_conditions::IGNITE_COUNT);
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Fireworks>("c034");

}  // namespace
