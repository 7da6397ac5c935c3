// Treasurer's toque: matching a treasure gift gives every finance card matched earlier this round
// +2 coins for good.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/hat_coins.h"
#include "rules/hats/round_cards.h"
#include "rules/hats/unlock_conditions.h"
#include "rules/match/match_game.h"

namespace {

// A match holding the trigger key looks back over the round and raises the payout of cards already
// matched. No list is kept here for that: the earlier cards are gathered from the game at each
// trigger.
class TreasurersToque : public HatData {
 public:
  TreasurersToque() {
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::CONDITION;
    types = {"t_hero"};
    card_bundles = {CardBundle::from_types({"t_hero", "t_monster"})};
    tooltip_type_icons = {"t_finance"};
    lower_pos = {0, 108};
    upper_pos = {0, -36};
  }

  bool on_match(MatchData& match_data, MatchGame& game) override {
    if (!cards_hold_key(match_data.card_data_list, "c084")) return false;
    // The current match is passed in to mark where the earlier ones end. A second trigger in the
    // round reaches the finance cards of the first again, so they gain 2 twice, 4 in all.
    cards_payout_add(cards_of_type(earlier_matches_cards(game, match_data), "t_finance"), 2, key);
    return true;
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* /*shop*/) override {
    return event == UnlockEvent::ROUND_END && game &&
           matched_key_count(round_matches(*game), "c084") >= 3;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<TreasurersToque>("h068");

}  // namespace
