// Hourglass Sombrero: when the round ends, 10 coins for each turn left.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/hat_coins.h"
#include "rules/hats/round_cards.h"
#include "rules/hats/unlock_conditions.h"
#include "rules/match/match_game.h"

namespace {

// Pays for unused turns in a single collect as the round ends, and judges its own unlock from the
// same turns_remaining count. It keeps no state between calls.
class HourglassSombrero : public HatData {
 public:
  HourglassSombrero() {
    unlock = Unlock::CONDITION;
    lower_pos = {0, 100};
    upper_pos = {6, -48};
  }

  bool on_match_game_end(MatchGame& game) override {
    // A round that ends with no turn left returns false and collects nothing. With 3 turns left,
    // one collect of 10 * 3 = 30 coins follows.
    if (game.turns_remaining < 1) return false;
    hat_money_collect(*this, game, 10 * static_cast<Money>(game.turns_remaining));
    return true;
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* /*shop*/) override {
    // The null test on game must stay ahead of the reads through it.
    return event == UnlockEvent::ROUND_END && game && game->victory && game->turns_remaining >= 5;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<HourglassSombrero>("h025");

}  // namespace
