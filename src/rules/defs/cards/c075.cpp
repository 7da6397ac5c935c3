// Castle: each card of its match identifies every explosive card on the board.
#include "rules/cards/card_types.h"
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

// Turns its match into information: it filters the cards on the board by type and calls identify()
// on those, without touching any payout.
class Castle : public CardData {
 public:
  Castle() {
    money_payout = 3;
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_structure"};
    keywords = {"k_identify"};
    tooltip_type_icons = {"t_explosive"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_full(unlock_conditions::MONEY_EARNED);
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    // Looks at the board as it is when the match happens, not at the whole deck. With two
    // explosive cards among ten, two are identified and eight left alone.
    for (const CardDataPtr& card : cards_with_type(board_cards(game), "t_explosive"))
      card->identify();
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Castle>("c075");

}  // namespace
