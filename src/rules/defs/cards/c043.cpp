// Carrot: after its match, every face-down animal on the board turns up for a moment.
#include "rules/cards/card_types.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Carrot : public CardData {
 public:
  Carrot() {
    money_payout = 1;
    rarity = Rarity::UNCOMMON;
    types = {"t_produce", "t_food"};
    tooltip_type_icons = {"t_animal"};
  }

  // Every hidden animal peeks out for a moment, and may find its partner.
  bool on_post_match(MatchData& /*match_data*/, MatchGame& game) override {
    if (!match_master) return false;
    for (int slot = 0; slot < MatchGame::BOARD_SIZE; ++slot) {
      const CardDataPtr& card = game.board[static_cast<std::size_t>(slot)];
      if (card && !card->revealed && has_type(*card, "t_animal")) game.card_reveal_briefly(slot);
    }
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Carrot>("c043");

}  // namespace
