// Blast: its match raises its payout for the structures on the board, most for those beside it.
#include <string>

#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Blast : public CardData {
 public:
  Blast() {
    rarity = Rarity::RARE;
    unlock = Unlock::TYPE;
    types = {"t_explosive"};
    tooltip_type_icons = {"t_structure"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_plain(unlock_conditions::IGNITE_COUNT);
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Blast>("c092");

}  // namespace
