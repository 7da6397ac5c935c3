// Sun hat: once matched, every food card matched after it gets a coin more.
#include "rules/cards/card_types.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

namespace {

class SunHat : public CardData {
 public:
  SunHat() {
    money_payout = 2;
    types = {"t_clothing"};
    tooltip_type_icons = {"t_food"};
  }

  bool on_other_match(MatchData& match_data, MatchGame& /*game*/) override {
    if (!matched()) return false;
    for (const CardDataPtr& card : cards_with_type(match_data.card_data_list, "t_food"))
      card->money_bonus_add(1, key);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<SunHat>("c107");

}  // namespace
