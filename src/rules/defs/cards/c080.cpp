// Disco Ball: left unmatched, it identifies another disco ball on the board.
#include "rules/cards/random_pick.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

class DiscoBall : public CardData {
 public:
  DiscoBall() {
    money_payout = 3;
    types = {"t_shiny"};
    keywords = {"k_identify"};
  }

  bool on_mismatch(MatchGame& game) override {
    CardList others;
    for (const CardDataPtr& card : board_cards(game)) {
      if (card.get() != this && card->key == key && !card->identified) others.push_back(card);
    }
    if (const CardDataPtr card = random_pick(others, game.rng_board)) card->identify();
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<DiscoBall>("c080");

}  // namespace
