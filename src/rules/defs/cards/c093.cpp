// Emerald: its match stays at multiplier 1, and each earlier emerald match of the round adds a
// bonus.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Emerald : public CardData {
 public:
  Emerald() {
    money_payout = 1;
    spawn = Spawn::DISABLED;
    types = {"t_shiny"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Emerald>("c093");

}  // namespace
