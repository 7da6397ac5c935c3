// Coffee: matched in the round's last turn, it adds turns.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Coffee : public CardData {
 public:
  Coffee() {
    money_payout = 3;
    types = {"t_food"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Coffee>("c026");

}  // namespace
