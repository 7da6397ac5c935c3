// Red envelope: a coin more this round each time the room collects coins.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class RedEnvelope : public CardData {
 public:
  RedEnvelope() {
    money_payout = 1;
    rarity = Rarity::UNCOMMON;
    types = {"t_charm"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<RedEnvelope>("c105");

}  // namespace
