// Ember paint: when its card is revealed, ignites a twin on the board, or the card itself.
#include "rules/cards/board_pick.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"
#include "rules/match/match_game.h"

namespace {

class Ember : public PaintData {
 public:
  Ember() {
    rarity = Rarity::UNCOMMON;
    keywords = {"k_ignite"};
  }

  // Burning for no further turns: until the next turn starts.
  bool on_card_reveal(CardData& card_data, MatchGame& game) override {
    const CardDataPtr twin = board_pick(game, game.rng_board, [&](const CardData& card) {
      return &card != &card_data && card.key == card_data.key;
    });
    (twin ? *twin : card_data).ignite(0);
    return true;
  }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<Ember>("p006");

}  // namespace
