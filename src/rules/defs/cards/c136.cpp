// Axe: after its match, it digs up emeralds for the round's produce matches.
#include <string>

#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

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
};

[[maybe_unused]] const bool registered = CardRegistry::add<Axe>("c136");

}  // namespace
