// Shopping bags: its match brings home a pair of some fruit, matched at once.
#include <string>

#include "rules/cards/card_sets.h"
#include "rules/cards/card_types.h"
#include "rules/cards/random_pick.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class ShoppingBags : public CardData {
 public:
  ShoppingBags() {
    money_payout = 1;
    types = {"t_finance"};
    tooltip_type_icons = {"t_fruit"};
  }

  // Any definition of the type, whether it may spawn or is unlocked or not.
  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    if (!match_master) return false;
    const std::string grown = random_pick(card_def_keys_with_type("t_fruit"), game.rng);
    if (!grown.empty()) game.cards_add_and_match(card_set_new(grown));
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<ShoppingBags>("c119");

}  // namespace
