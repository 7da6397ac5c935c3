// Clover cap: a charm left unmatched loses 1 coin this round, and a random monster on the board
// gains 1 for good.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/round_cards.h"
#include "rules/hats/unlock_conditions.h"
#include "rules/match/match_game.h"

namespace {

// Moves a coin from a mismatched charm to a monster: the charm's loss is a bonus of -1, the
// monster's gain a lasting payout. The two halves are not tied together, so the charm pays even
// when no monster is there to gain.
class CloverCap : public HatData {
 public:
  CloverCap() {
    unlock = Unlock::CONDITION;
    types = {"t_charm", "t_monster"};
    card_bundles = {CardBundle::from_type("t_charm")};
    tooltip_type_icons = {"t_charm", "t_monster"};
    lower_pos = {6, 96};
    upper_pos = {-2, -36};
  }

  bool on_card_mismatch(CardData& card_data, MatchGame& game) override {
    if (!card_has_type(card_data, "t_charm")) return false;
    card_data.money_bonus_add(-1, key);
    // With no monster on the board the pick is null and only the charm's loss remains; the hat
    // still reports that it acted.
    if (const CardDataPtr monster =
            card_pick(cards_of_type(board_cards(game), "t_monster"), game.rng_board))
      monster->money_payout_add(1, key);
    return true;
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* /*shop*/) override {
    // Both keys must turn up among the matches of the same round, in whichever order.
    return event == UnlockEvent::ROUND_END && game &&
           matches_hold_key(round_matches(*game), "c904") &&
           matches_hold_key(round_matches(*game), "c122");
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<CloverCap>("h082");

}  // namespace
