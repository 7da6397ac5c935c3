// Cow: turned up, it may give milk onto the board, more likely with each reveal.
#include "rules/cards/card_sets.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Cow : public CardData {
 public:
  Cow() {
    money_payout = 3;
    rarity = Rarity::UNCOMMON;
    types = {"t_animal"};
    tooltip_card_keys = {"c045"};
  }

  // The chance grows by a quarter with every reveal that gave no milk.
  bool on_reveal(MatchGame& game) override {
    counter = money_add(counter, 1);  // held at the top of the range, where milk is certain
    if (game.rng.randi_range(0, 3) >= counter) return false;
    counter = 0;
    game.sound_play("SoundMilk");
    game.state_queue([&game] { game.card_add_random_to_board(card_set_new("c045")); });
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Cow>("c044");

}  // namespace
