// Disco Ball: left unmatched, it identifies another disco ball on the board.
#include "rules/cards/board_pick.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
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
    // The card rules itself out by address and not by key, so another object with the same key
    // still qualifies unless it is already identified. When no card passes the test the pick is
    // empty and nothing is identified.
    const CardDataPtr card = board_pick(game, game.rng_board, [this](const CardData& c) {
      return &c != this && c.key == key && !c.identified;
    });
    if (card) card->identify();
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<DiscoBall>("c080");

}  // namespace
