// Dice Red paint: when its card is matched, a bonus of 1 to 6 at random.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"
#include "rules/match/match_game.h"

namespace {

class DiceRed : public PaintData {
 public:
  // The roll shows in the card's book as the card's own.
  bool on_card_match(MatchData& /*match_data*/, CardData& card_data, MatchGame& game) override {
    card_data.money_bonus_add(game.rng.randi_range(1, 6));
    return true;
  }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<DiceRed>("p014");

}  // namespace
