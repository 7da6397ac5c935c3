// Cross Cap: after each deal, the cards of one random row and one random column get +1 payout.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

class CrossCap : public HatData {
 public:
  CrossCap() {
    rarity = Rarity::UNCOMMON;
    lower_pos = {-4, 90};
    upper_pos = {-4, -10};
  }

  bool on_post_deal_cards(MatchGame& game) override {
    const auto row = static_cast<int>(game.rng_board.randi_range(0, 3));
    const auto column = static_cast<int>(game.rng_board.randi_range(0, 3));
    for (int k = 0; k < 4; ++k) {
      if (const CardDataPtr card = board_card(game, row * 4 + k)) card->money_payout_add(1, key);
    }
    // The card at the crossing gets its second coin here.
    for (int k = 0; k < 4; ++k) {
      if (const CardDataPtr card = board_card(game, k * 4 + column)) card->money_payout_add(1, key);
    }
    return false;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<CrossCap>("h102");

}  // namespace
