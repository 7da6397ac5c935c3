// Rainbow: gains payout for every hat on the cat when a shop opens.
#include "rules/cards/room_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/run/player_run.h"
#include "rules/shop/shop.h"

namespace {

class Rainbow : public CardData {
 public:
  Rainbow() {
    money_payout = 1;
    rarity = Rarity::RARE;
    unlock = Unlock::TYPE | Unlock::CONDITION;
    types = {"t_sky"};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* /*shop*/) override {
    return event == UnlockEvent::ROUND_END &&
           unlock_conditions::round_matched_with_key(game, "c051") > 0 &&
           unlock_conditions::round_matched_with_key(game, "c069") > 0;
  }

  // Each new visit; a resumed one does not ask again.
  bool on_shop_enter(Shop& shop) override {
    money_payout_add(static_cast<Money>(shop.run().hats.size()));
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Rainbow>("c039");

}  // namespace
