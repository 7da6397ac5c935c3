// Egg: produce that another card creates.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Egg : public CardData {
 public:
  Egg() {
    money_payout = 1;
    spawn = Spawn::DISABLED;
    types = {"t_produce"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Egg>("c053");

}  // namespace
