// Sweet crown: each turn that ends without a match puts +1 coin this round on each card of the next
// match.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

namespace {

class SweetCrown : public HatData {
 public:
  SweetCrown() {
    lower_pos = {0, 95};
    upper_pos = {0, 0};
  }

  bool on_turn_end_no_matches(MatchGame& game) override {
    // The next match has no cards yet: the bonus waits in it for them.
    game.matches_ensure_up_to(game.match_number);
    game.matches[static_cast<std::size_t>(game.match_number)]->money_bonus_add_to_each_card(1, key);
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<SweetCrown>("h005");

}  // namespace
