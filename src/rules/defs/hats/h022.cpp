// Tycoon Top Hat: cards taken from a booster pack get +1 payout for each hat on the stack.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/run/player_run.h"
#include "rules/shop/shop.h"

namespace {

class TycoonTopHat : public HatData {
 public:
  TycoonTopHat() {
    rarity = Rarity::RARE;
    lower_pos = {0, 120};
    upper_pos = {-4, -64};
  }

  // Before the cards join the deck, so the hats' card hooks see them with the payout.
  bool on_shop_cards_purchase(const CardList& new_card_data_list, Shop& shop) override {
    const auto hats = static_cast<Money>(shop.run().hats.size());
    for (const CardDataPtr& card : new_card_data_list) card->money_payout_add(hats, key);
    return !new_card_data_list.empty();
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<TycoonTopHat>("h022");

}  // namespace
