// Broccoli: left unmatched, gains 0 to 3 coins for this round.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Broccoli : public CardData {
 public:
  Broccoli() {
    money_payout = 1;
    types = {"t_produce"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Broccoli>("c145");

}  // namespace
