// Firecracker: scores in the round it is matched, then leaves the deck.
#include <string>

#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Firecracker : public CardData {
 public:
  Firecracker() {
    money_payout = 8;
    unlock = Unlock::TYPE;
    types = {"t_explosive"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_plain(unlock_conditions::IGNITE_COUNT);
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& /*game*/) override {
    // It still scores this round; the cleanup takes it out of the deck.
    deleted = true;
    return true;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Firecracker>("c031");

}  // namespace
