// Gift Party Hat: each card removal bought in the shop makes one booster pack free.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/shop/shop.h"

namespace {

class GiftPartyHat : public HatData {
 public:
  GiftPartyHat() {
    rarity = Rarity::UNCOMMON;
    spawn = Spawn::ENABLED | Spawn::UNIQUE;
    lower_pos = {0, 90};
    upper_pos = {-32, -72};
  }

  bool on_shop_cards_remove(const CardList& /*card_data_list*/, Shop& shop) override {
    shop.booster_free_purchase += 1;
    shop.money_update();  // the packs show that one is free now
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<GiftPartyHat>("h035");

}  // namespace
