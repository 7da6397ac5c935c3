// Goat: a coin more for every fruit or clothing card that is matched.
#include <string>

#include "rules/cards/card_types.h"
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

namespace {

// Grows its bonus from the matches of other cards and plays a sound on its own; the count of won
// rounds drives both its unlock and its progress text.
class Goat : public CardData {
 public:
  Goat() {
    money_payout = 1;
    unlock = Unlock::CONDITION;
    types = {"t_animal"};
    tooltip_type_icons = {"t_fruit", "t_clothing"};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    // Tested only when a round ends, on the same ROUNDS_WON stat as the progress text, so change
    // both together.
    return event == UnlockEvent::ROUND_END &&
           unlock_conditions::stat_reached(unlock_conditions::ROUNDS_WON, 15);
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_plain(unlock_conditions::ROUNDS_WON);
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    // The flag keeps the other cards of the match from playing the sound again.
    if (match_master) game.sound_play("SoundGoat");
    return false;
  }
  bool on_other_match(MatchData& match_data, MatchGame& /*game*/) override {
    for (const CardDataPtr& card : match_data.card_data_list) {
      // One test covers both types, so a card holding both still counts once: two fruit cards and
      // one clothing card add 3.
      if (has_any_type(*card, {"t_fruit", "t_clothing"})) money_bonus_add(1, key, false);
    }
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Goat>("c047");

}  // namespace
