// Rock: left unmatched, it may crack open on emeralds or rings, more likely each time.
#include "rules/cards/card_sets.h"
#include "rules/cards/room_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Rock : public CardData {
 public:
  Rock() {
    money_payout = 1;
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::CONDITION;
    types = {"t_shiny"};
  }

  // The chances grow with every mismatch that found nothing: emeralds a quarter, diamonds an
  // eighth at a time. The diamonds stay in the deck.
  bool on_mismatch(MatchGame& game) override {
    counter = money_add(counter, 1);  // held at the top of the range, where both are certain
    const bool emeralds = game.rng.randi_range(0, 3) < counter;
    const bool diamonds = game.rng.randi_range(0, 7) < counter;
    if (emeralds) {
      counter = 0;
      game.state_queue([&game] { game.card_add_random_to_board(card_set_new("c093")); });
    }
    if (diamonds) {
      counter = 0;
      game.state_queue([&game] { game.card_add_random_to_board(card_set_new_lasting("c012")); });
    }
    return false;
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* /*shop*/) override {
    return event == UnlockEvent::MATCH && unlock_conditions::last_match_holds_key(game, "c136");
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Rock>("c041");

}  // namespace
