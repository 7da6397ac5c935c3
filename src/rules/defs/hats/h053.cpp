// Broom Witch Hat: after a card removal in the shop, every card left in the deck gets +1 payout.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/run/player_run.h"
#include "rules/shop/shop.h"

namespace {

class BroomWitchHat : public HatData {
 public:
  BroomWitchHat() {
    rarity = Rarity::UNCOMMON;
    lower_pos = {0, 90};
    upper_pos = {-4, -80};
  }

  // The removed cards have left the deck already and gain nothing.
  bool on_shop_cards_remove(const CardList& /*card_data_list*/, Shop& shop) override {
    for (const CardDataPtr& card : shop.run().deck) card->money_payout_add(1, key);
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<BroomWitchHat>("h053");

}  // namespace
