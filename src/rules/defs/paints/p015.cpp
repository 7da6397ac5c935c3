// Second Chance paint: the first time in a round that its card is left unmatched, one more turn.
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"
#include "rules/match/match_game.h"

namespace {

class SecondChance : public PaintData {
 public:
  // Every card wears an instance of its own, so the chance is the card's.
  bool on_match_game_start(CardData& /*card_data*/, MatchGame& /*game*/) override {
    ready_ = true;
    return false;
  }
  bool on_card_mismatch(CardData& /*card_data*/, MatchGame& game) override {
    if (!ready_) return false;
    ready_ = false;
    game.turns_remaining_add(1);
    return true;
  }

 private:
  bool ready_ = false;  // set at each round's start, spent by the first mismatch
};

[[maybe_unused]] const bool registered = PaintRegistry::add<SecondChance>("p015");

}  // namespace
