// Powder witch hat: matching an explosive ignites a set of monsters on the board for 1 turn, unlit
// ones first.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/content/utils.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/round_cards.h"
#include "rules/hats/unlock_conditions.h"
#include "rules/match/match_game.h"

namespace {

// A match with an explosive leads to at most two draws of a monster set from the board: one among
// the unlit monsters, then one among all of them if the first finds none. The unlock looks at the
// round's matches instead of the board.
class PowderWitchHat : public HatData {
 public:
  PowderWitchHat() {
    unlock = Unlock::TYPE | Unlock::CONDITION;
    types = {"t_explosive"};
    card_bundles = {CardBundle::from_types({"t_monster", "t_explosive"})};
    keywords = {"k_ignite"};
    tooltip_type_icons = {"t_explosive", "t_monster"};
    unlock_type_icons = {"t_monster"};
    lower_pos = {-5, 96};
    upper_pos = {-12, -96};
  }

  bool on_match(MatchData& match_data, MatchGame& game) override {
    if (!cards_hold_type(match_data.card_data_list, "t_explosive")) return false;
    const CardList monsters = cards_of_type(board_cards(game), "t_monster");
    CardList set;
    for (const CardDataPtr& card : monsters) {
      if (!card->ignited()) set.push_back(card);
    }
    // The list goes in as the candidates and comes back as the chosen set, empty when no set can
    // be made.
    Utils::card_data_find_random_set(set, game.rng_board);
    if (set.empty()) {
      // No whole set is unlit: a lit one burns longer.
      set = monsters;
      // If a set took two cards, one unlit and two lit monsters would fail the first draw, and
      // this one would choose among all three.
      Utils::card_data_find_random_set(set, game.rng_board);
    }
    for (const CardDataPtr& card : set) card->ignite(1);
    // False when neither draw found a set, so nothing was ignited.
    return !set.empty();
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* /*shop*/) override {
    return event == UnlockEvent::MATCH && game &&
           last_all_ignited_of_type(round_matches(*game), "t_monster");
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<PowderWitchHat>("h065");

}  // namespace
