// Alarm clock: its match gains a coin for each turn left.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class AlarmClock : public CardData {
 public:
  AlarmClock() { types = {"t_trinket"}; }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    money_bonus_add(game.turns_remaining);
    return true;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<AlarmClock>("c027");

}  // namespace
