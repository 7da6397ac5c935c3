// Tomato: 2 coins more when matched the first time it is turned up in a round.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Tomato : public CardData {
 public:
  Tomato() {
    money_payout = 2;
    types = {"t_produce", "t_fruit"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Tomato>("c129");

}  // namespace
