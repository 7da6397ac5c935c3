// Starlight paint: 250 experience whenever its card is matched.
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"
#include "rules/match/match_game.h"

namespace {

class Starlight : public PaintData {
 public:
  bool on_card_match(MatchData& /*match_data*/, CardData& /*card_data*/, MatchGame& game) override {
    game.xp_add(250);
    return true;
  }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<Starlight>("p003");

}  // namespace
