// Crystal Ball: each card of its match identifies a random card on the board.
#include "rules/cards/random_pick.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

class CrystalBall : public CardData {
 public:
  CrystalBall() {
    money_payout = 2;
    types = {"t_shiny", "t_charm"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    CardList unknown;
    for (const CardDataPtr& card : board_cards(game)) {
      if (!card->identified) unknown.push_back(card);
    }
    if (const CardDataPtr card = random_pick(unknown, game.rng_board)) card->identify();
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<CrystalBall>("c017");

}  // namespace
