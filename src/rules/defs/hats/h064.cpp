// Knight's bowler: matching food gives every hero of the deck +1 coin this round.
#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/hat_coins.h"

namespace {

// Each match is judged afresh from its own cards, and the bonus then goes to cards looked up in
// the run's deck, so nothing is stored between matches.
class KnightsBowler : public HatData {
 public:
  KnightsBowler() {
    unlock = Unlock::TYPE;
    types = {"t_hero"};
    card_bundles = {CardBundle::from_type("t_hero")};
    tooltip_type_icons = {"t_food", "t_hero"};
    unlock_type_icons = {"t_hero"};
    lower_pos = {0, 96};
    upper_pos = {0, -4};
  }

  bool on_match(MatchData& match_data, MatchGame& /*game*/) override {
    if (!cards_hold_type(match_data.card_data_list, "t_food")) return false;
    // The heroes come from the whole deck, not only the board. With no hero there the list is
    // empty, and the hook still returns true.
    cards_bonus_add(cards_of_type(content_run().deck_cards(), "t_hero"), 1, key, false);
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<KnightsBowler>("h064");

}  // namespace
