// Necktie: gains payout for every shiny, finance or structure card bought in the shop.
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
};

[[maybe_unused]] const bool registered = CardRegistry::add<Necktie>("c108");

}  // namespace
