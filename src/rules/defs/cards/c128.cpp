// Scarf: left unmatched, it ignites a random card; matched while burning, it loses payout.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Scarf : public CardData {
 public:
  Scarf() {
    money_payout = 3;
    spawn = Spawn::DISABLED;
    types = {"t_clothing"};
    keywords = {"k_ignite"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Scarf>("c128");

}  // namespace
