// Tractor: raises its match's multiplier after a fruit match, and the next match's when it holds a
// hero.
#include "rules/cards/card_types.h"
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

// Can raise two different multipliers: that of its own match, by looking back at the match before,
// and that of a later match, when next_match_check_type accepts it.
class Tractor : public CardData {
 public:
  Tractor() {
    money_payout = 3;
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_transport"};
    tooltip_type_icons = {"t_fruit", "t_hero"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_full(unlock_conditions::REVEAL_COUNT);
  }

  bool on_match(MatchData& match_data, MatchGame& game) override {
    // Without this test each card of the match would add its own 1 to the multiplier.
    if (!match_master) return false;
    const MatchData* previous = match_previous(game, match_data);
    // The first match of a round may have no predecessor, so the pointer is tested first. One
    // fruit or three add the same 1, as only a count above zero matters.
    if (previous && count_with_type(previous->card_data_list, "t_fruit") > 0)
      match_data.multiplier_add(1, key);
    return false;
  }
  bool on_other_match(MatchData& match_data, MatchGame& game) override {
    // Here match_data belongs to the other match, so the raise goes to that one and not to the
    // tractor's own.
    if (next_match_check_type(match_data, game, "t_hero")) match_data.multiplier_add(1, key);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Tractor>("c100");

}  // namespace
