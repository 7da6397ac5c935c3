// Old Key: pays a bonus when it is matched while identified.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class OldKey : public CardData {
 public:
  OldKey() {
    money_payout = 2;
    unlock = Unlock::TYPE;
    types = {"t_charm"};
    keywords = {"k_identify"};
    unlock_type_icons = {"t_shiny"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& /*game*/) override {
    if (identified) money_bonus_add(3, key);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<OldKey>("c077");

}  // namespace
