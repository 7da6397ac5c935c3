// Circus Tent: each card of its match identifies a set of animals on the board, or one animal.
#include "rules/cards/card_types.h"
#include "rules/cards/random_pick.h"
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/utils.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

class CircusTent : public CardData {
 public:
  CircusTent() {
    money_payout = 2;
    unlock = Unlock::CONDITION;
    types = {"t_structure"};
    tooltip_type_icons = {"t_animal"};
    unlock_type_icons = {"t_animal"};
  }

  // Every animal card has been discovered; asked as cards join the deck in the shop and at each
  // round's end.
  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return (event == UnlockEvent::SHOP_CARDS_ADD || event == UnlockEvent::ROUND_END) &&
           unlock_conditions::type_all_discovered("t_animal");
  }

  // A whole set of one animal if there is one, else a single animal.
  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    const auto unknown_animals = [&game] {
      CardList animals;
      for (const CardDataPtr& card : cards_with_type(board_cards(game), "t_animal")) {
        if (!card->identified) animals.push_back(card);
      }
      return animals;
    };
    CardList set = unknown_animals();
    if (set.empty()) return false;
    Utils::card_data_find_random_set(set, game.rng_board);
    if (set.empty()) set = {random_pick(unknown_animals(), game.rng_board)};
    for (const CardDataPtr& card : set) {
      if (card) card->identify();
    }
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<CircusTent>("c131");

}  // namespace
