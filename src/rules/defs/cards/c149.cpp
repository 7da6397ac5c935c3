// Lettuce: a vegetable that another card creates.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class C149 : public CardData {
 public:
  C149() {
    key = "c149";
    money_payout = 3;
    spawn = Spawn::DISABLED;
    types = {"t_produce"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<C149>("c149");

}  // namespace
