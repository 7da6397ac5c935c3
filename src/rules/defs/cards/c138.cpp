// Frog: gains a coin of payout when it is dealt into the lower two rows.
#include "rules/cards/board_slots.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Frog : public CardData {
 public:
  Frog() {
    money_payout = 2;
    types = {"t_animal"};
  }

  bool on_post_deal_cards(MatchGame& /*game*/) override {
    if (!board_slots::lower_two_rows.contains(board_i)) return false;
    money_payout_add(1, key, false);
    return true;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Frog>("c138");

}  // namespace
