// Satellite: each card of its match identifies every structure card of the deck, wherever it lies.
#include "rules/cards/card_types.h"
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"
#include "rules/run/player_run.h"

namespace {

class Satellite : public CardData {
 public:
  Satellite() {
    money_payout = 1;
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE | Unlock::CONDITION;
    types = {"t_sky"};
    keywords = {"k_identify"};
    tooltip_type_icons = {"t_structure"};
    unlock_type_icons = {"t_structure"};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return event == UnlockEvent::ROUND_END &&
           unlock_conditions::stat_reached(unlock_conditions::REVEAL_STRUCTURE_COUNT, 100);
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_plain(unlock_conditions::REVEAL_STRUCTURE_COUNT);
  }

  // Every structure of the deck, wherever it lies.
  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    for (const CardDataPtr& card : cards_with_type(game.run().deck, "t_structure"))
      card->identify();
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Satellite>("c134");

}  // namespace
