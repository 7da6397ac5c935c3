// Gambler Top Hat: the first booster pack bought in a shop visit makes the next reroll free.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/shop/shop.h"

namespace {

class GamblerTopHat : public HatData {
 public:
  GamblerTopHat() {
    spawn = Spawn::ENABLED | Spawn::UNIQUE;
    unlock = Unlock::CONDITION;
    lower_pos = {0, 90};
    upper_pos = {0, -60};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* shop) override {
    return event == UnlockEvent::SHOP_REROLL && shop && shop->reroll_count >= 5;
  }

  // The counter is 1 until the visit's first pack is bought; it is saved with the hat, so a
  // resumed visit keeps it.
  bool on_shop_enter(Shop& /*shop*/) override {
    counter = 1;
    return false;
  }
  bool on_shop_booster_purchase(BoosterData& /*booster_data*/, Shop& shop) override {
    if (counter <= 0) return false;
    // Only the next reroll is free; the one after is priced by the shop's rule again.
    shop.reroll_price_set(0);
    counter = 0;
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<GamblerTopHat>("h033");

}  // namespace
