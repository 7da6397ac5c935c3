// Milliners Plum paint: when its card is matched, a bonus of one for each hat of the run.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"
#include "rules/match/match_game.h"
#include "rules/run/player_run.h"

namespace {

class MillinersPlum : public PaintData {
 public:
  MillinersPlum() { rarity = Rarity::UNCOMMON; }

  bool on_card_match(MatchData& /*match_data*/, CardData& card_data, MatchGame& game) override {
    card_data.money_bonus_add(static_cast<Money>(game.run().hats.size()), key);
    return true;
  }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<MillinersPlum>("p022");

}  // namespace
