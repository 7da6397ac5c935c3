// Rocket: each card of its match identifies every transport card on the board and raises its
// payout.
#include "rules/cards/card_types.h"
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

class Rocket : public CardData {
 public:
  Rocket() {
    money_payout = 1;
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_explosive"};
    keywords = {"k_identify"};
    tooltip_type_icons = {"t_transport"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_plain(unlock_conditions::IGNITE_COUNT);
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    for (const CardDataPtr& card : cards_with_type(board_cards(game), "t_transport")) {
      card->identify();
      card->money_payout_add(1, key);
    }
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Rocket>("c095");

}  // namespace
