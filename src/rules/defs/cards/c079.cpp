// Shopping Cart: pays a bonus for every identified card on the board when matched.
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class ShoppingCart : public CardData {
 public:
  ShoppingCart() {
    money_payout = 1;
    unlock = Unlock::TYPE;
    types = {"t_transport", "t_furniture"};
    keywords = {"k_identify"};
    unlock_type_icons = {"t_tool"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_plain(unlock_conditions::REVEAL_COUNT);
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<ShoppingCart>("c079");

}  // namespace
