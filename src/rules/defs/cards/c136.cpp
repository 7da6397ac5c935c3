// Axe: after its match, it digs up emeralds for the round's produce matches.
#include <algorithm>
#include <cstddef>
#include <string>

#include "rules/cards/card_sets.h"
#include "rules/cards/card_types.h"
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

namespace {

class Axe : public CardData {
 public:
  Axe() {
    money_payout = 2;
    rarity = Rarity::RARE;
    unlock = Unlock::CONDITION;
    types = {"t_tool"};
    tooltip_card_keys = {"c093"};
    tooltip_type_icons = {"t_produce"};
    unlock_type_icons = {"t_produce"};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return event == UnlockEvent::ROUND_END &&
           unlock_conditions::stat_reached(unlock_conditions::MATCH_PRODUCE_COUNT, 50);
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_plain(unlock_conditions::MATCH_PRODUCE_COUNT);
  }

  // One emerald set for every produce match of the round so far, its own included.
  bool on_post_match(MatchData& /*match_data*/, MatchGame& game) override {
    const auto made = std::min(static_cast<std::size_t>(game.match_number), game.matches.size());
    for (std::size_t index = 0; index < made; ++index) {
      if (count_with_type(game.matches[index]->card_data_list, "t_produce") == 0) continue;
      game.state_queue([&game] { game.cards_add_and_match(card_set_new("c093")); });
    }
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Axe>("c136");

}  // namespace
