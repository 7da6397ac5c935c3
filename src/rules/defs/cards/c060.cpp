// Broom: gains payout for every card removed from the deck in the shop.
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Broom : public CardData {
 public:
  Broom() {
    money_payout = 3;
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_tool"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_plain(unlock_conditions::HIGHEST_MULTI);
  }

  bool on_shop_cards_remove(const CardList& card_data_list, Shop& /*shop*/) override {
    money_payout_add(static_cast<Money>(card_data_list.size()));
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Broom>("c060");

}  // namespace
