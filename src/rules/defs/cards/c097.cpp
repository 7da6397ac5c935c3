// Airplane: after its match, drops the turns left as coins over the board.
#include <cstddef>
#include <string>
#include <vector>

#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/content/utils.h"
#include "rules/core/timings.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

// Splits a sum of coins at random over the cards on the board, then queues one bonus step for each
// card that got a share.
class Airplane : public CardData {
 public:
  Airplane() {
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_transport", "t_sky"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_plain(unlock_conditions::REVEAL_COUNT);
  }

  bool on_post_match(MatchData& match_data, MatchGame& game) override {
    // Only the match master goes on, so the sum is paid out once per match and not once per card.
    if (!match_master || game.turns_remaining <= 0) return false;
    const CardList candidates = board_cards(game);
    if (candidates.empty()) return false;
    // With 4 turns left and a match of 2 cards, 8 coins are shared out. The turns are only read
    // here, not used up.
    const Money total =
        money_mul(game.turns_remaining, static_cast<Money>(match_data.card_data_list.size()));
    const std::vector<Money> parts =
        Utils::rng_randi_sum(static_cast<int>(candidates.size()), total, game.rng);
    for (std::size_t k = 0; k < candidates.size() && k < parts.size(); ++k) {
      if (parts[k] <= 0) continue;
      const CardDataPtr card = candidates[k];
      const Money part = parts[k];
      const std::string source = key;
      // Everything is captured by value: the copied pointer keeps the card alive until the step
      // runs, and the copied key means the step does not depend on this object.
      game.state_queue([card, part, source] { card->money_bonus_add(part, source); },
                       Timings::card_deal_pre);
    }
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Airplane>("c097");

}  // namespace
