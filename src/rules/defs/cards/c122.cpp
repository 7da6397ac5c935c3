// Vampire: both hero and monster, so it may win treasure or leave a tombstone.
#include "rules/cards/hero_rules.h"
#include "rules/cards/room_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

// Matches of other cards run through two shared rules in turn, the gift rule and then the
// tombstone rule, each given this card and the match. Its own match has no extra effect here.
class Vampire : public CardData {
 public:
  Vampire() {
    money_payout = 1;
    unlock = Unlock::TYPE | Unlock::CONDITION;
    types = {"t_monster", "t_hero"};
    tooltip_type_icons = {"t_monster", "t_hero"};
  }

  bool on_other_match(MatchData& match_data, MatchGame& game) override {
    gift_rule(*this, match_data, game);
    tombstone_rule(*this, match_data, game);
    return false;
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* /*shop*/) override {
    // The event is tested first, so the game pointer is handed on only for a MATCH event.
    return event == UnlockEvent::MATCH && unlock_conditions::last_match_holds_key(game, "c086");
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Vampire>("c122");

}  // namespace
