// Lettuce: a vegetable that another card creates.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Lettuce : public CardData {
 public:
  Lettuce() {
    money_payout = 3;
    spawn = Spawn::DISABLED;
    types = {"t_produce"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Lettuce>("c149");

}  // namespace
