// Grapes: its match gives every card of the next match a coin more.
#include <cstddef>

#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

namespace {

class Grapes : public CardData {
 public:
  Grapes() {
    money_payout = 1;
    types = {"t_fruit"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    const int next = game.match_number + 1;
    game.matches_ensure_up_to(next);
    game.matches[static_cast<std::size_t>(next)]->money_bonus_add_to_each_card(1, key);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Grapes>("c004");

}  // namespace
