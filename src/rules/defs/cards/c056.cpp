// Cottage: gains what every matched fruit card pays.
#include <string>

#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Cottage : public CardData {
 public:
  Cottage() {
    rarity = Rarity::RARE;
    unlock = Unlock::TYPE;
    types = {"t_structure"};
    tooltip_type_icons = {"t_fruit"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_full(unlock_conditions::MONEY_EARNED);
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Cottage>("c056");

}  // namespace
