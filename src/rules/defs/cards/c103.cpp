// Prayer beads: its match blesses the cards of its row and column, for good after a bell.
#include "rules/cards/blessing.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class PrayerBeads : public CardData {
 public:
  PrayerBeads() {
    money_payout = 5;
    rarity = Rarity::RARE;
    unlock = Unlock::TYPE;
    types = {"t_charm"};
    unlock_type_icons = {"t_shiny"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    CardList blessed = game.board_find_row(board_i);
    const CardList column = game.board_find_column(board_i);
    blessed.insert(blessed.end(), column.begin(), column.end());
    blessing_give(blessed, game.matches_check_key("c104"), key);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<PrayerBeads>("c103");

}  // namespace
