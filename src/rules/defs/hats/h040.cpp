// Investor Top Hat: on each reroll, every finance card of the deck gets +2 or -1 payout at even
// odds.
#include "rules/cards/card_types.h"
#include "rules/content/card_bundle.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/run/player_run.h"
#include "rules/shop/shop.h"

namespace {

class InvestorTopHat : public HatData {
 public:
  InvestorTopHat() {
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::CONDITION;
    types = {"t_finance"};
    card_bundles = {CardBundle::from_type("t_finance")};
    tooltip_type_icons = {"t_finance"};
    lower_pos = {0, 90};
    upper_pos = {-4, -64};
  }

  // One draw of the shop's generator per finance card, in deck order.
  bool on_shop_reroll(Shop& shop) override {
    bool acted = false;
    for (const CardDataPtr& card : shop.run().deck) {
      if (!has_type(*card, "t_finance")) continue;
      card->money_payout_add(shop.rng.randi() % 2 == 0 ? 2 : -1, key);
      acted = true;
    }
    return acted;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<InvestorTopHat>("h040");

}  // namespace
