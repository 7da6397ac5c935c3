// Lucky Green paint: one reveal in four of its card collects 25 coins.
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"
#include "rules/match/match_game.h"

namespace {

class LuckyGreen : public PaintData {
 public:
  bool on_card_reveal(CardData& /*card_data*/, MatchGame& game) override {
    if (game.rng.randi_range(0, 3) == 0) game.money_collect(25);
    return true;
  }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<LuckyGreen>("p010");

}  // namespace
