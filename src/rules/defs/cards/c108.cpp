// Necktie: gains payout for every shiny, finance or structure card bought in the shop.
#include <algorithm>

#include "rules/cards/card_types.h"
#include "rules/cards/room_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Necktie : public CardData {
 public:
  Necktie() {
    money_payout = 8;
    rarity = Rarity::RARE;
    unlock = Unlock::CONDITION;
    types = {"t_clothing"};
    tooltip_type_icons = {"t_shiny", "t_finance", "t_structure"};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* /*shop*/) override {
    return event == UnlockEvent::MATCH && unlock_conditions::last_match_holds_key(game, "c116");
  }

  // A bought card holding several of the types counts once.
  bool on_shop_cards_purchase(const CardList& new_card_data_list, Shop& /*shop*/) override {
    const auto dressy = std::count_if(
        new_card_data_list.begin(), new_card_data_list.end(), [](const CardDataPtr& card) {
          return has_any_type(*card, {"t_shiny", "t_finance", "t_structure"});
        });
    if (dressy > 0) money_payout_add(static_cast<Money>(dressy));
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Necktie>("c108");

}  // namespace
