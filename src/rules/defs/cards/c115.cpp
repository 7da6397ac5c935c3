// Briefcase: each card of its match loses payout and identifies a trinket on the board.
#include "rules/cards/card_types.h"
#include "rules/cards/random_pick.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

class Briefcase : public CardData {
 public:
  Briefcase() {
    money_payout = 8;
    types = {"t_finance"};
    keywords = {"k_identify"};
    tooltip_type_icons = {"t_trinket"};
  }

  // Each appraisal costs it a coin of payout, whether it finds a trinket or not.
  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    money_payout_add(-1, key);
    CardList trinkets;
    for (const CardDataPtr& card : cards_with_type(board_cards(game), "t_trinket")) {
      if (!card->identified) trinkets.push_back(card);
    }
    if (const CardDataPtr card = random_pick(trinkets, game.rng_board)) card->identify();
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Briefcase>("c115");

}  // namespace
