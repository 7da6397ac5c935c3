// Magnet: its match gains 3 coins for each card of the match that lay next to it.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/content/utils.h"
#include "rules/match/match_game.h"

namespace {

class Magnet : public CardData {
 public:
  Magnet() {
    money_payout = 3;
    types = {"t_shiny"};
  }

  bool on_match(MatchData& match_data, MatchGame& /*game*/) override {
    // The match's cards have left the board but keep the slots they lay on.
    bool gained = false;
    for (const CardDataPtr& card : match_data.card_data_list) {
      if (card.get() == this || !Utils::board_is_adjacent(board_i, card->board_i)) continue;
      money_bonus_add(3);
      gained = true;
    }
    return gained;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Magnet>("c038");

}  // namespace
