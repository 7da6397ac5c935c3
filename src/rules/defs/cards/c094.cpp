// Volcano: its match throws up emeralds for the monsters on the board.
#include <cstddef>

#include "rules/cards/card_sets.h"
#include "rules/cards/card_types.h"
#include "rules/cards/room_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

// Converts the monsters on the board into whole sets of emeralds, each set added and matched at
// once through the game. The unlock condition is tested only at the end of a round and needs a
// count of at least 4.
class Volcano : public CardData {
 public:
  Volcano() {
    money_payout = 1;
    unlock = Unlock::TYPE | Unlock::CONDITION;
    types = {"t_explosive"};
    tooltip_card_keys = {"c093"};
    tooltip_type_icons = {"t_monster"};
    unlock_type_icons = {"t_monster"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    if (game.cards_per_match < 1) return false;  // no set to make, nothing to divide by
    const std::size_t monsters = count_with_type(board_cards(game), "t_monster");
    // Whole-number division drops the remainder: 7 monsters with 2 cards per match make 3 sets,
    // and fewer monsters than one set needs make none. The number of sets is fixed before the
    // loop, so cards added by it cannot change how often it runs.
    const auto sets = monsters / static_cast<std::size_t>(game.cards_per_match);
    for (std::size_t s = 0; s < sets; ++s) game.cards_add_and_match(card_set_new("c093"));
    return false;
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* /*shop*/) override {
    return event == UnlockEvent::ROUND_END &&
           unlock_conditions::round_matched_with_type(game, "t_monster") >= 4;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Volcano>("c094");

}  // namespace
