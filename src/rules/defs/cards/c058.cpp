// Teddy bear: a coin more this round each time it is turned up.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class TeddyBear : public CardData {
 public:
  TeddyBear() {
    money_payout = 2;
    types = {"t_trinket"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<TeddyBear>("c058");

}  // namespace
