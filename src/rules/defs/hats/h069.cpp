// Ghost party hat: matching a ghost identifies every old key on the board and gives it +1 coin for
// good.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/round_cards.h"
#include "rules/hats/unlock_conditions.h"
#include "rules/match/match_game.h"

namespace {

// The matched cards only decide whether the hook acts; the cards it changes are found by key on
// the board. The unlock works from the round's matches and concerns the same key that the hook
// rewards.
class GhostPartyHat : public HatData {
 public:
  GhostPartyHat() {
    unlock = Unlock::TYPE | Unlock::CONDITION;
    types = {"t_monster"};
    card_bundles = {CardBundle::from_key("c088"), CardBundle::from_key("c077")};
    lower_pos = {6, 96};
    upper_pos = {-4, -72};
  }

  bool on_match(MatchData& match_data, MatchGame& game) override {
    if (!cards_hold_key(match_data.card_data_list, "c088")) return false;
    for (const CardDataPtr& card : board_cards(game)) {
      if (card->key != "c077") continue;
      card->identify();
      // The payout does not depend on the card having been unidentified, so one that was
      // identified before gains as well, and gains again at each later trigger.
      card->money_payout_add(1, key);
    }
    // Reached even when the board holds no card of that key.
    return true;
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* /*shop*/) override {
    return event == UnlockEvent::MATCH && game &&
           last_all_identified_key(round_matches(*game), "c077");
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<GhostPartyHat>("h069");

}  // namespace
