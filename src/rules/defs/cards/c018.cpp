// Potted plant: 3 coins more this round when matched from a corner.
#include "rules/cards/board_slots.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class PottedPlant : public CardData {
 public:
  PottedPlant() {
    money_payout = 3;
    unlock = Unlock::TYPE;
    types = {"t_furniture"};
    unlock_type_icons = {"t_tool"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& /*game*/) override {
    if (!board_slots::corners.contains(board_i)) return false;
    money_bonus_add(3);
    return true;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<PottedPlant>("c018");

}  // namespace
