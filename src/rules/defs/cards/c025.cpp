// Pie: pays more when matched in the round's last turn and in the round's last match.
#include <algorithm>
#include <string>

#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

namespace {

// Its two bonuses are independent: a Pie matched in the last turn and in the last match gets 3
// twice, 6 in all.
class Pie : public CardData {
 public:
  Pie() {
    money_payout = 2;
    unlock = Unlock::CONDITION;
    types = {"t_food"};
    unlock_type_icons = {"t_fruit"};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return event == UnlockEvent::ROUND_END &&
           unlock_conditions::stat_reached(unlock_conditions::MATCH_FRUIT_COUNT, 50);
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_plain(unlock_conditions::MATCH_FRUIT_COUNT);
  }

  // There is no match_master test, so each Pie in the match adds its own 3.
  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    if (game.turns_remaining > 1) return false;
    money_bonus_add(3);
    return true;
  }

  bool on_match_game_end(MatchGame& game) override {
    // The round's last match; a round without matches has none.
    if (game.match_number < 1) return false;
    // At the round's end match_number is taken as the count of matches made, so 4 matches give
    // index 3. The list's own end would not do: Grapes, for one, creates the next match's entry
    // ahead of time.
    const auto last = static_cast<std::size_t>(game.match_number - 1);
    if (last >= game.matches.size()) return false;
    const CardList& cards = game.matches[last]->card_data_list;
    // Compares object identity, not keys, so another Pie in the last match does not earn this one
    // the bonus.
    const bool in_last = std::any_of(cards.begin(), cards.end(),
                                     [this](const CardDataPtr& c) { return c.get() == this; });
    if (!in_last) return false;
    money_bonus_add(3);
    return true;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Pie>("c025");

}  // namespace
