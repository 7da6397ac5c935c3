// Blast: its match raises its payout for the structures on the board, most for those beside it.
#include <string>

#include "rules/cards/card_types.h"
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/utils.h"
#include "rules/match/match_game.h"

namespace {

// Adds up a gain over the structures on the board and puts it on its own payout in one step.
class Blast : public CardData {
 public:
  Blast() {
    rarity = Rarity::RARE;
    unlock = Unlock::TYPE;
    types = {"t_explosive"};
    tooltip_type_icons = {"t_structure"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_plain(unlock_conditions::IGNITE_COUNT);
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    Money gain = 0;
    for (const CardDataPtr& card : game.board) {
      // Board slots can be null, so that test has to come before the card is used.
      if (!card || card.get() == this || !has_type(*card, "t_structure")) continue;
      // A structure beside this card counts 2 and one elsewhere counts 1: two neighbours and one
      // distant structure give 2 + 2 + 1 = 5.
      gain = money_add(gain, Utils::board_is_adjacent(board_i, card->board_i) ? 2 : 1);
    }
    // Without structures the payout stays as it is and the hook returns false; true is returned
    // only after a real gain.
    if (gain <= 0) return false;
    money_payout_add(gain);
    return true;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Blast>("c092");

}  // namespace
