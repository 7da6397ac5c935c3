// Egg: produce that another card creates.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class C053 : public CardData {
 public:
  C053() {
    key = "c053";
    money_payout = 1;
    spawn = Spawn::DISABLED;
    types = {"t_produce"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<C053>("c053");

}  // namespace
