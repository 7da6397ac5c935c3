// Gadget beret: each matched tool, trinket or shiny card gives its match +1 multiplier.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/match_multiplier.h"
#include "rules/hats/round_cards.h"
#include "rules/hats/unlock_conditions.h"
#include "rules/match/match_game.h"

namespace {

// Leaves the counting to match_multiplier_add_per_card, which gets the match, the three accepted
// types and this hat's key. Nothing is remembered between matches, so each match is judged by its
// own cards alone.
class GadgetBeret : public HatData {
 public:
  GadgetBeret() {
    rarity = Rarity::RARE;
    unlock = Unlock::CONDITION;
    types = {"t_tool", "t_trinket", "t_shiny"};
    tooltip_type_icons = {"t_tool", "t_trinket", "t_shiny"};
    lower_pos = {6, 84};
    upper_pos = {0, -10};
  }

  bool on_match(MatchData& match_data, MatchGame& /*game*/) override {
    return match_multiplier_add_per_card(match_data, {"t_tool", "t_trinket", "t_shiny"}, key);
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* /*shop*/) override {
    // Only the latest match is searched for c023, so the check has to run at the match event; a
    // later match would replace the one it looks for. The test of game comes before it is
    // dereferenced.
    return event == UnlockEvent::MATCH && game && matches_hold_key(round_last_match(*game), "c023");
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<GadgetBeret>("h087");

}  // namespace
