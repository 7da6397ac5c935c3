// Milk: each card of its match gives experience.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Milk : public CardData {
 public:
  Milk() {
    money_payout = 1;
    spawn = Spawn::DISABLED;
    types = {"t_produce"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Milk>("c045");

}  // namespace
