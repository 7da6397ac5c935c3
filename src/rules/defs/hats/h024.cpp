// Fuse party hat: matching an explosive ignites every explosive on the board for 1 turn.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/round_cards.h"

namespace {

// A match holding at least one explosive sets off a pass over the board that ignites the
// explosives found there. The match only opens the gate: two explosives in it ignite the board's
// cards once, not twice.
class FusePartyHat : public HatData {
 public:
  FusePartyHat() {
    unlock = Unlock::TYPE;
    types = {"t_explosive"};
    card_bundles = {CardBundle::from_type("t_explosive")};
    keywords = {"k_ignite"};
    tooltip_type_icons = {"t_explosive"};
    unlock_type_icons = {"t_explosive"};
    lower_pos = {4, 90};
    upper_pos = {-4, -60};
  }

  bool on_match(MatchData& match_data, MatchGame& game) override {
    if (!cards_hold_type(match_data.card_data_list, "t_explosive")) return false;
    // Kept in a variable because the return value needs it after the loop: a match that qualifies
    // still returns false if the board has no explosive to ignite.
    const CardList lit = cards_of_type(board_cards(game), "t_explosive");
    for (const CardDataPtr& card : lit) card->ignite(1);
    return !lit.empty();
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<FusePartyHat>("h024");

}  // namespace
