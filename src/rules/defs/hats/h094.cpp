// Motorist's helmet: a revealed transport card gets +1 coin this round for each empty slot next to
// it.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

class MotoristsHelmet : public HatData {
 public:
  MotoristsHelmet() {
    unlock = Unlock::TYPE;
    types = {"t_transport"};
    card_bundles = {CardBundle::from_type("t_transport")};
    tooltip_type_icons = {"t_transport"};
    unlock_type_icons = {"t_transport"};
    lower_pos = {0, 90};
    upper_pos = {-4, -24};
  }

  bool on_card_reveal(CardData& card_data, MatchGame& game) override {
    const int i = card_data.board_i;
    if (!card_has_type(card_data, "t_transport") || i < 0 || i >= MatchGame::BOARD_SIZE)
      return false;
    const int row = i / 4;
    const int column = i % 4;
    Money empty = 0;
    // Above, below, left and right, only inside the 4 by 4 board.
    if (row > 0 && !board_card(game, i - 4)) ++empty;
    if (row < 3 && !board_card(game, i + 4)) ++empty;
    if (column > 0 && !board_card(game, i - 1)) ++empty;
    if (column < 3 && !board_card(game, i + 1)) ++empty;
    if (empty > 0) card_data.money_bonus_add(empty, key);
    return false;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<MotoristsHelmet>("h094");

}  // namespace
