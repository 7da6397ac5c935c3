// Ferris wheel: left unmatched, gains as many coins as the streak multiplier.
#include <string>

#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

// Makes up for a failed match by raising its own bonus, by an amount that follows the game's
// multiplier instead of a fixed number.
class FerrisWheel : public CardData {
 public:
  FerrisWheel() {
    money_payout = 2;
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_structure"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_full(unlock_conditions::MONEY_EARNED);
  }

  bool on_mismatch(MatchGame& game) override {
    // Read when the hook runs: with multi_add at 4 this adds 4, and a later mismatch at 2 adds 2
    // more.
    money_bonus_add(game.multi_add);
    return true;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<FerrisWheel>("c076");

}  // namespace
