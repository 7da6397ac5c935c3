// Pilot's helmet: a revealed helicopter or steam train gets +1 coin this round for each structure
// on the board.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/round_cards.h"
#include "rules/hats/unlock_conditions.h"
#include "rules/match/match_game.h"

namespace {

// The board is counted anew at each reveal, so the same card can earn a different bonus later in
// the round as structures come and go. The unlock reads the round's matches and asks for both of
// the keys that the reveal hook accepts.
class PilotsHelmet : public HatData {
 public:
  PilotsHelmet() {
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE | Unlock::CONDITION;
    types = {"t_structure"};
    card_bundles = {CardBundle::from_keys({"c098", "c099"})};
    tooltip_type_icons = {"t_structure"};
    lower_pos = {6, 96};
    upper_pos = {-4, -30};
  }

  bool on_card_reveal(CardData& card_data, MatchGame& game) override {
    if (card_data.key != "c098" && card_data.key != "c099") return false;
    const auto structures = cards_of_type(board_cards(game), "t_structure").size();
    if (structures == 0) return false;
    // One call carries the whole sum: three structures on the board give a single bonus of 3.
    card_data.money_bonus_add(static_cast<Money>(structures), key);
    return true;
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* /*shop*/) override {
    // Each key is looked for across all matches of the round, so the two may come from different
    // matches.
    return event == UnlockEvent::ROUND_END && game &&
           matches_hold_key(round_matches(*game), "c098") &&
           matches_hold_key(round_matches(*game), "c099");
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<PilotsHelmet>("h066");

}  // namespace
