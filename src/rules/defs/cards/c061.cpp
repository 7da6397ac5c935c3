// Cookie: food that a hat creates.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class C061 : public CardData {
 public:
  C061() {
    key = "c061";
    money_payout = 1;
    spawn = Spawn::DISABLED;
    types = {"t_food"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<C061>("c061");

}  // namespace
