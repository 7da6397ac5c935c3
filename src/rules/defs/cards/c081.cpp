// Four-leaf clover: rain right after its match makes a pair of flowers bloom.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class FourLeafClover : public CardData {
 public:
  FourLeafClover() {
    money_payout = 3;
    unlock = Unlock::CONDITION;
    types = {"t_charm"};
    tooltip_card_keys = {"c082"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<FourLeafClover>("c081");

}  // namespace
