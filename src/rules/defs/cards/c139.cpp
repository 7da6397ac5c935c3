// Owl: identifies itself when a sky card is matched, and gains payout when dealt to the top row.
#include "rules/cards/board_slots.h"
#include "rules/cards/card_types.h"
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

namespace {

// Two independent hooks drive this card: a match of other cards can identify it, and a deal can
// raise its payout. The unlock and its progress text read the same ROUNDS_WON statistic, so they
// should be changed together.
class Owl : public CardData {
 public:
  Owl() {
    money_payout = 4;
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::CONDITION;
    types = {"t_animal", "t_sky"};
    keywords = {"k_identify"};
    tooltip_type_icons = {"t_sky"};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return event == UnlockEvent::ROUND_END &&
           unlock_conditions::stat_reached(unlock_conditions::ROUNDS_WON, 15);
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_plain(unlock_conditions::ROUNDS_WON);
  }

  bool on_other_match(MatchData& match_data, MatchGame& /*game*/) override {
    // Once identified, it skips both the count and a second identify call.
    if (!identified && count_with_type(match_data.card_data_list, "t_sky") > 0) identify();
    return false;
  }
  bool on_post_deal_cards(MatchGame& /*game*/) override {
    // This raises the payout itself, not a bonus, so gains add up: from 4, two deals into the top
    // row give 6.
    if (board_slots::top_row.contains(board_i)) money_payout_add(1, key, false);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Owl>("c139");

}  // namespace
