// Hammer: loses payout every time cards are bought in the shop.
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Hammer : public CardData {
 public:
  Hammer() {
    money_payout = 8;
    unlock = Unlock::TYPE;
    types = {"t_tool"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_plain(unlock_conditions::HIGHEST_MULTI);
  }

  // Once per purchase, however many cards it brings; the payout stops at 0.
  bool on_shop_cards_purchase(const CardList& /*new_card_data_list*/, Shop& /*shop*/) override {
    money_payout_add(-1);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Hammer>("c022");

}  // namespace
