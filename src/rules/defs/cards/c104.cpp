// Bell: its match rings for the cards beside it, for good after prayer beads.
#include "rules/cards/blessing.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Bell : public CardData {
 public:
  Bell() {
    money_payout = 1;
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_charm"};
    unlock_type_icons = {"t_shiny"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    blessing_give(game.board_find_adjacent(board_i), game.matches_check_key("c103"), key);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Bell>("c104");

}  // namespace
