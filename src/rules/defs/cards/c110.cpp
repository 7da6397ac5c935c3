// Graduation Cap: each card of its match gives experience, twice as much after a cloud match.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class GraduationCap : public CardData {
 public:
  GraduationCap() {
    money_payout = 1;
    rarity = Rarity::UNCOMMON;
    types = {"t_clothing"};
  }

  // Worth double once a cloud of any size was matched this round.
  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    const bool weather = game.matches_check_key("c070") || game.matches_check_key("c071") ||
                         game.matches_check_key("c072");
    game.xp_add(weather ? 500 : 250);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<GraduationCap>("c110");

}  // namespace
