// Confetti paint: after its card's match, every card on the board gets a bonus of 1 to 4 at random.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"
#include "rules/match/match_game.h"

namespace {

class Confetti : public PaintData {
 public:
  Confetti() { rarity = Rarity::RARE; }

  // Drawn card by card in slot order, so a round replays alike from its seed.
  bool on_card_post_match(MatchData& /*match_data*/, CardData& /*card_data*/,
                          MatchGame& game) override {
    for (const CardDataPtr& card : game.board) {
      if (card) card->money_bonus_add(game.rng.randi_range(1, 4), key);
    }
    return true;
  }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<Confetti>("p023");

}  // namespace
