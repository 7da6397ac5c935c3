// Toolbox bucket hat: matching a tool gives every hero on the board +2 coins this round.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/hat_coins.h"
#include "rules/hats/round_cards.h"
#include "rules/hats/unlock_conditions.h"
#include "rules/match/match_game.h"

namespace {

// One tool in the match is enough to set off the bonus, which goes to the heroes found on the
// board at that moment. The unlock is independent of this: at the round's end it looks for two
// given keys among the matches.
class ToolboxBucketHat : public HatData {
 public:
  ToolboxBucketHat() {
    unlock = Unlock::CONDITION;
    types = {"t_tool", "t_hero"};
    card_bundles = {CardBundle::from_type("t_tool")};
    tooltip_type_icons = {"t_tool", "t_hero"};
    lower_pos = {6, 96};
    upper_pos = {0, -48};
  }

  bool on_match(MatchData& match_data, MatchGame& game) override {
    if (!cards_hold_type(match_data.card_data_list, "t_tool")) return false;
    // The bonus is per match and not per tool: a match of two tools still gives each hero 2, and a
    // second tool match adds 2 more.
    cards_bonus_add(cards_of_type(board_cards(game), "t_hero"), 2, key, false);
    return true;
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* /*shop*/) override {
    // Both keys must have been matched in the round, though not in the same match.
    return event == UnlockEvent::ROUND_END && game &&
           matches_hold_key(round_matches(*game), "c124") &&
           matches_hold_key(round_matches(*game), "c120");
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<ToolboxBucketHat>("h070");

}  // namespace
