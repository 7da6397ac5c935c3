// Caterpillar: grows a coin of payout for every sprout that is matched.
#include "rules/cards/card_types.h"
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

namespace {

// Listens to the matches of other cards and turns the c019 cards in them into payout for itself; a
// won run with a large enough deck unlocks it.
class Caterpillar : public CardData {
 public:
  Caterpillar() {
    money_payout = 8;
    rarity = Rarity::RARE;
    unlock = Unlock::CONDITION;
    types = {"t_animal"};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    // The deck is looked at only on a won run, since && stops at the first false.
    return event == UnlockEvent::RUN_WIN && unlock_conditions::deck_holds_sets(20);
  }

  bool on_other_match(MatchData& match_data, MatchGame& /*game*/) override {
    const auto sprouts = static_cast<Money>(count_with_key(match_data.card_data_list, "c019"));
    // Two c019 cards in one match add 2; with none, the call is skipped.
    if (sprouts > 0) money_payout_add(sprouts, key, false);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Caterpillar>("c035");

}  // namespace
