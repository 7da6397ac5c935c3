// Money Chef Hat: after each deal, the cards of one random edge of the board get +1 payout.
#include <array>

#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

class MoneyChefHat : public HatData {
 public:
  MoneyChefHat() {
    lower_pos = {0, 90};
    upper_pos = {-4, -80};
  }

  bool on_post_deal_cards(MatchGame& game) override {
    // The top row, the bottom row, the left column, the right column.
    static constexpr std::array<std::array<int, 4>, 4> kEdges{
        {{0, 1, 2, 3}, {12, 13, 14, 15}, {0, 4, 8, 12}, {3, 7, 11, 15}}};
    const auto edge = game.rng.randi_range(0, 3);
    for (int i : kEdges[static_cast<std::size_t>(edge)]) {
      if (const CardDataPtr card = board_card(game, i)) card->money_payout_add(1, key);
    }
    return false;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<MoneyChefHat>("h096");

}  // namespace
