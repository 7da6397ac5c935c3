// Hollow Blue paint: when its card is revealed, one coin for each empty slot of the board.
#include <algorithm>

#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"
#include "rules/match/match_game.h"

namespace {

class HollowBlue : public PaintData {
 public:
  HollowBlue() { rarity = Rarity::UNCOMMON; }

  // A full board still collects (nothing), so the cards that answer a collection still do.
  bool on_card_reveal(CardData& /*card_data*/, MatchGame& game) override {
    const auto empty =
        static_cast<Money>(std::count(game.board.begin(), game.board.end(), nullptr));
    game.money_collect(empty);
    return empty > 0;
  }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<HollowBlue>("p017");

}  // namespace
