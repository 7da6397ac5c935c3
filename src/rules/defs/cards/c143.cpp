// Octopus: its match reaches out to eight cards of the board and raises their payout.
#include <algorithm>
#include <cstddef>

#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/utils.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

class Octopus : public CardData {
 public:
  Octopus() {
    money_payout = 1;
    rarity = Rarity::RARE;
    types = {"t_animal"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    CardList reached = board_cards(game);
    Utils::array_shuffle_rng(reached, game.rng_board);
    reached.resize(std::min<std::size_t>(reached.size(), ARMS));
    for (const CardDataPtr& card : reached) card->money_payout_add(1, key);
    return false;
  }

 private:
  static constexpr std::size_t ARMS = 8;
};

[[maybe_unused]] const bool registered = CardRegistry::add<Octopus>("c143");

}  // namespace
