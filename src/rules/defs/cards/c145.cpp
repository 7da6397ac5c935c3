// Broccoli: left unmatched, gains 0 to 3 coins for this round.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

// Each time it is left unmatched, it draws from the game's rng and adds the roll as a bonus.
class Broccoli : public CardData {
 public:
  Broccoli() {
    money_payout = 1;
    types = {"t_produce"};
  }

  bool on_mismatch(MatchGame& game) override {
    const Money roll = game.rng.randi_range(0, 3);
    // A roll of 0 adds nothing and returns false; 1 to 3 pay out and return true.
    if (roll <= 0) return false;
    money_bonus_add(roll);
    return true;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Broccoli>("c145");

}  // namespace
