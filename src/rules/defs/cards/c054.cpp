// Corn: a vegetable that a hat creates.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Corn : public CardData {
 public:
  Corn() {
    money_payout = 2;
    spawn = Spawn::DISABLED;
    types = {"t_produce"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Corn>("c054");

}  // namespace
