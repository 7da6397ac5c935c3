// Banker Top Hat: when a round that matched 8 different cards or more ends, every matched card gets
// +1 payout.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/hat_coins.h"
#include "rules/hats/round_cards.h"
#include "rules/hats/unlock_conditions.h"
#include "rules/match/match_game.h"

namespace {

// Two hooks rest on one test, a count of at least 8 distinct keys over the round's matches.
// on_match_game_end raises payouts by it and condition_unlock_event answers the ROUND_END event by
// it, so a change of threshold belongs in both.
class BankerTopHat : public HatData {
 public:
  BankerTopHat() {
    unlock = Unlock::CONDITION;
    lower_pos = {6, 96};
    upper_pos = {-8, -80};
  }

  bool on_match_game_end(MatchGame& game) override {
    const MatchSpan made = round_matches(game);
    // Seven distinct keys end here with nothing raised, while eight go on to raise the cards of
    // every match made.
    if (matched_distinct_keys(made) < 8) return false;
    for (const auto& match : made) cards_payout_add(match->card_data_list, 1, key);
    return true;
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* /*shop*/) override {
    return event == UnlockEvent::ROUND_END && game &&
           matched_distinct_keys(round_matches(*game)) >= 8;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<BankerTopHat>("h062");

}  // namespace
