// Shopping Cart: pays a bonus for every identified card on the board when matched.
#include <algorithm>

#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

// Turns the number of identified cards on the board at match time into a bonus of two coins each.
// The count is taken afresh from board_cards on every call, so cards identified earlier in the
// round raise it.
class ShoppingCart : public CardData {
 public:
  ShoppingCart() {
    money_payout = 1;
    unlock = Unlock::TYPE;
    types = {"t_transport", "t_furniture"};
    keywords = {"k_identify"};
    unlock_type_icons = {"t_tool"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_plain(unlock_conditions::REVEAL_COUNT);
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    const CardList board = board_cards(game);
    const auto known = std::count_if(board.begin(), board.end(),
                                     [](const CardDataPtr& card) { return card->identified; });
    // With 5 identified cards the bonus is 2 * 5 = 10. Nothing here leaves this card out of the
    // count.
    money_bonus_add(money_mul(2, static_cast<Money>(known)), key);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<ShoppingCart>("c079");

}  // namespace
