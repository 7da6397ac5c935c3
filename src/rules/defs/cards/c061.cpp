// Cookie: food that a hat creates.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Cookie : public CardData {
 public:
  Cookie() {
    money_payout = 1;
    spawn = Spawn::DISABLED;
    types = {"t_food"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Cookie>("c061");

}  // namespace
