// Fireworks: turned up, they give the cards beside them a coin more.
#include <string>

#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

// Rewards its neighbours rather than itself: the reveal hook looks up the cards around its slot
// and raises their bonus, so its worth depends on where it lies.
class Fireworks : public CardData {
 public:
  Fireworks() {
    money_payout = 3;
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_explosive", "t_sky"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_plain(unlock_conditions::IGNITE_COUNT);
  }

  bool on_reveal(MatchGame& game) override {
    // Runs on each reveal, so a neighbour still there at the second one gets 1 again.
    for (const CardDataPtr& card : game.board_find_adjacent(board_i)) card->money_bonus_add(1, key);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Fireworks>("c034");

}  // namespace
