// Hamsa: its match gains, for this round, what the cards beside it pay.
#include "rules/cards/card_sums.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Hamsa : public CardData {
 public:
  Hamsa() {
    money_payout = 3;
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_charm"};
    unlock_type_icons = {"t_shiny"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    const Money beside = payout_sum(game.board_find_adjacent(board_i));
    if (beside <= 0) return false;
    money_bonus_add(beside);
    return true;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Hamsa>("c101");

}  // namespace
