// Tractor: raises its match's multiplier after a fruit match, and the next match's when it holds a
// hero.
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Tractor : public CardData {
 public:
  Tractor() {
    money_payout = 3;
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_transport"};
    tooltip_type_icons = {"t_fruit", "t_hero"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_full(unlock_conditions::REVEAL_COUNT);
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Tractor>("c100");

}  // namespace
