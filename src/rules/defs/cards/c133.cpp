// Department store: grows with every clothing match, for good every third time.
#include <string>

#include "rules/cards/card_types.h"
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

namespace {

class DepartmentStore : public CardData {
 public:
  DepartmentStore() {
    money_payout = 1;
    unlock = Unlock::TYPE;
    types = {"t_structure"};
    tooltip_type_icons = {"t_clothing"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_full(unlock_conditions::MONEY_EARNED);
  }

  // The count of clothing matches lasts from round to round.
  bool on_other_match(MatchData& match_data, MatchGame& /*game*/) override {
    if (count_with_type(match_data.card_data_list, "t_clothing") == 0) return false;
    // A count read from a damaged run file may sit at the top of the range: it stays there,
    // and at or above the third match the store pays.
    counter = money_add(counter, 1);
    if (counter >= CLOTHING_MATCHES) {
      counter = 0;
      money_payout_add(1, key);
    } else {
      money_bonus_add(1, key);
    }
    return false;
  }

 private:
  static constexpr int CLOTHING_MATCHES = 3;
};

[[maybe_unused]] const bool registered = CardRegistry::add<DepartmentStore>("c133");

}  // namespace
