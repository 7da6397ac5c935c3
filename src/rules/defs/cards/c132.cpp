// Corner shop: its match sells a pair of some food, matched at once.
#include <string>

#include "rules/cards/card_sets.h"
#include "rules/cards/card_types.h"
#include "rules/cards/random_pick.h"
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class CornerShop : public CardData {
 public:
  CornerShop() {
    money_payout = 1;
    unlock = Unlock::TYPE | Unlock::CONDITION;
    types = {"t_structure"};
    tooltip_type_icons = {"t_food"};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return event == UnlockEvent::SHOP_BOOSTER_PURCHASE &&
           unlock_conditions::stat_reached(unlock_conditions::BOOSTERS_PURCHASED, 50);
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_plain(unlock_conditions::BOOSTERS_PURCHASED);
  }

  // Any definition of the type, whether it may spawn or is unlocked or not.
  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    if (!match_master) return false;
    const std::string grown = random_pick(card_def_keys_with_type("t_food"), game.rng);
    if (!grown.empty()) game.cards_add_and_match(card_set_new(grown));
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<CornerShop>("c132");

}  // namespace
