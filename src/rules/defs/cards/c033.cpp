// Bicycle: left unmatched, it gives experience.
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

// Its one gameplay hook answers a failed match by handing experience straight to the game, leaving
// the card's own payout untouched.
class Bicycle : public CardData {
 public:
  Bicycle() {
    money_payout = 2;
    unlock = Unlock::TYPE;
    types = {"t_transport"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_full(unlock_conditions::REVEAL_COUNT);
  }

  bool on_mismatch(MatchGame& game) override {
    // No counter limits this: three mismatches add 300.
    game.xp_add(100);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Bicycle>("c033");

}  // namespace
