// Cottage: gains what every matched fruit card pays.
#include <string>

#include "rules/cards/card_types.h"
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

namespace {

// Sets no payout of its own and lives off the matches of other cards, adding the payout of each
// fruit card found there to its bonus.
class Cottage : public CardData {
 public:
  Cottage() {
    rarity = Rarity::RARE;
    unlock = Unlock::TYPE;
    types = {"t_structure"};
    tooltip_type_icons = {"t_fruit"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_full(unlock_conditions::MONEY_EARNED);
  }

  bool on_other_match(MatchData& match_data, MatchGame& /*game*/) override {
    // Takes each payout as it stands at that moment, so a fruit card that has grown gives more.
    // Two that pay 3 each add 3 twice, 6 in all; a match without fruit adds nothing.
    for (const CardDataPtr& card : cards_with_type(match_data.card_data_list, "t_fruit"))
      money_bonus_add(card->money_payout, key);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Cottage>("c056");

}  // namespace
