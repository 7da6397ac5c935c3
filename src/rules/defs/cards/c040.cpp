// Pickaxe: turned up, it collects two coins at once.
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

// Earns by being turned up, whether or not a match follows, as the game collects the coins
// directly and the card's own payout stays the same.
class Pickaxe : public CardData {
 public:
  Pickaxe() {
    money_payout = 3;
    unlock = Unlock::TYPE;
    types = {"t_tool"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_plain(unlock_conditions::HIGHEST_MULTI);
  }

  bool on_reveal(MatchGame& game) override {
    // A fixed amount per reveal: three reveals collect 6.
    game.money_collect(2);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Pickaxe>("c040");

}  // namespace
