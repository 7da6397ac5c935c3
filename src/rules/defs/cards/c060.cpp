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
};

[[maybe_unused]] const bool registered = CardRegistry::add<Broom>("c060");

}  // namespace
