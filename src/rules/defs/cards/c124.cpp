// Torch: its match ignites a random set of cards on the board for two turns.
#include "rules/cards/ignite_sets.h"
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Torch : public CardData {
 public:
  Torch() {
    money_payout = 1;
    unlock = Unlock::TYPE;
    types = {"t_tool"};
    keywords = {"k_ignite"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_plain(unlock_conditions::HIGHEST_MULTI);
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    if (match_master)
      ignite_random_set(
          game, [](const CardData&) { return true; }, 2);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Torch>("c124");

}  // namespace
