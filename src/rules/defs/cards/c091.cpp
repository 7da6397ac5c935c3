// Bat: a monster that flits to another slot when it is left unmatched.
#include <string>

#include "rules/cards/hero_rules.h"
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

// Asks for its slot to be scrambled after a mismatch, and passes other matches to tombstone_rule.
// Its unlock test and its progress text read the same ROUNDS_WON stat, so the two must be changed
// together.
class Bat : public CardData {
 public:
  Bat() {
    money_payout = 4;
    unlock = Unlock::CONDITION;
    types = {"t_monster", "t_animal"};
    tooltip_card_keys = {"c086"};
    tooltip_type_icons = {"t_hero"};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return event == UnlockEvent::ROUND_END &&
           unlock_conditions::stat_reached(unlock_conditions::ROUNDS_WON, 15);
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_plain(unlock_conditions::ROUNDS_WON);
  }

  bool on_mismatch(MatchGame& game) override {
    const int slot = board_i;
    // The move is queued, not done inside the hook. The slot number is copied now, so the step
    // acts on the slot held at the mismatch, while game is held by reference and must outlive the
    // queue.
    game.state_queue([&game, slot] { game.card_scramble_specific(slot); });
    return false;
  }
  bool on_other_match(MatchData& match_data, MatchGame& game) override {
    tombstone_rule(*this, match_data, game);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Bat>("c091");

}  // namespace
