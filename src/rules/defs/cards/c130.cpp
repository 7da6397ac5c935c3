// Shooting Star: identifies itself when the round's last turn starts.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class ShootingStar : public CardData {
 public:
  ShootingStar() {
    money_payout = 3;
    unlock = Unlock::TYPE;
    types = {"t_sky"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<ShootingStar>("c130");

}  // namespace
