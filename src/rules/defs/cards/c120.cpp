// Squire: matched right before a shield, ring, crystal ball or bell, it grows into a hero.
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Squire : public CardData {
 public:
  Squire() {
    money_payout = 1;
    unlock = Unlock::CONDITION;
    types = {"t_hero"};
    unlock_type_icons = {"t_hero", "t_monster"};
  }

  // A won run's deck holds two sets of heroes and two of monsters (a card that is both counts for
  // both).
  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return event == UnlockEvent::RUN_WIN && unlock_conditions::deck_holds_type_sets("t_hero", 2) &&
           unlock_conditions::deck_holds_type_sets("t_monster", 2);
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Squire>("c120");

}  // namespace
