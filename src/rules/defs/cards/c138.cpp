// Frog: gains a coin of payout when it is dealt into the lower two rows.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Frog : public CardData {
 public:
  Frog() {
    money_payout = 2;
    types = {"t_animal"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Frog>("c138");

}  // namespace
