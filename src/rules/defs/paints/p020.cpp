// Surge paint: when its card is matched, the match's multiplier gains the current step; the next
// match's multiplier is fixed to 1.
#include <cstddef>

#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/content/paint_data.h"
#include "rules/match/match_game.h"

namespace {

class Surge : public PaintData {
 public:
  Surge() { rarity = Rarity::RARE; }

  // The match after this one (by this match's own number, also when a hat replays it) pays the
  // surge back: its multiplier is 1, whatever had been promised to it.
  bool on_card_match(MatchData& match_data, CardData& /*card_data*/, MatchGame& game) override {
    match_data.multiplier_add(game.multi_add, key);
    const int next = match_data.match_number + 1;
    game.matches_ensure_up_to(next);
    game.matches[static_cast<std::size_t>(next)]->multiplier_fixed_set(1, key);
    return true;
  }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<Surge>("p020");

}  // namespace
