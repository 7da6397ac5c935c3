// Carpenter's bowler: each matched structure card gives the furniture next to it +2 coins this
// round.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/hat_coins.h"
#include "rules/hats/round_cards.h"
#include "rules/hats/unlock_conditions.h"
#include "rules/match/match_game.h"

namespace {

// Spreads a bonus from matched structure cards to the furniture around them, looking up neighbours
// by each card's board_i. The unlock check reads the round's matches instead and shares no state
// with the bonus.
class CarpentersBowler : public HatData {
 public:
  CarpentersBowler() {
    unlock = Unlock::CONDITION;
    types = {"t_structure"};
    card_bundles = {CardBundle::from_type("t_structure")};
    tooltip_type_icons = {"t_structure", "t_furniture"};
    lower_pos = {0, 90};
    upper_pos = {-6, -24};
  }

  bool on_match(MatchData& match_data, MatchGame& game) override {
    bool acted = false;
    // Neighbours are gathered per structure card and not merged, so furniture touching two matched
    // structures is handed +2 twice, 4 in all.
    for (const CardDataPtr& card : cards_of_type(match_data.card_data_list, "t_structure")) {
      // The |= evaluates its right side every time; a short-circuiting || would skip the later
      // cards once acted is true.
      acted |= cards_bonus_add(
          cards_of_type(game.board_find_adjacent(card->board_i), "t_furniture"), 2, key, false);
    }
    return acted;
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* /*shop*/) override {
    // Both keys must turn up among the round's matches, and game is checked before it is
    // dereferenced.
    return event == UnlockEvent::ROUND_END && game &&
           matches_hold_key(round_matches(*game), "c011") &&
           matches_hold_key(round_matches(*game), "c133");
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<CarpentersBowler>("h049");

}  // namespace
