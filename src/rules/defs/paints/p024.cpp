// Mirror paint: out of play: copies of its matched card joined the board for the round.
#include "rules/cards/card_sets.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"
#include "rules/match/match_game.h"

namespace {

class Mirror : public PaintData {
 public:
  Mirror() {
    out_of_play = true;
    rarity = Rarity::EXOTIC;
    spawn = Spawn::DISABLED;
  }

  // The copies wear the temporary-card paint in place of this one, so they neither mirror
  // again nor stay past the round.
  bool on_card_match(MatchData& /*match_data*/, CardData& card_data, MatchGame& game) override {
    CardList copies;
    for (int k = 0; k < game.cards_per_match; ++k) {
      CardDataPtr copy = card_data.duplicate();
      if (!copy) continue;
      copy->paint = PaintData::from_key(temporary_card_paint);
      copies.push_back(copy);
    }
    game.state_queue([&game, copies] { game.card_add_random_to_board(copies); });
    return true;
  }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<Mirror>("p024");

}  // namespace
