// Sparkle Beanie: when the round ends and no card was matched twice, every match of the round gets
// multiplier +2.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/round_cards.h"
#include "rules/hats/unlock_conditions.h"
#include "rules/match/match_game.h"

namespace {

// When a round ends, the round's matches are searched for a repeated key, and only if there is
// none does each of them get the bonus. The unlock condition runs the same search through the same
// helpers and adds a minimum of distinct keys, so a change to what counts as a repeat affects
// both.
class SparkleBeanie : public HatData {
 public:
  SparkleBeanie() {
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::CONDITION;
    lower_pos = {6, 96};
    upper_pos = {-8, -12};
  }

  bool on_match_game_end(MatchGame& game) override {
    const MatchSpan made = round_matches(game);
    if (some_key_matched_twice(made, game.cards_per_match)) return false;
    for (const auto& match : made) match->multiplier_add(2, key);
    return true;
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* /*shop*/) override {
    // The null test must stand before the calls that dereference game. Eleven distinct keys
    // without a repeat are not enough, twelve are.
    return event == UnlockEvent::ROUND_END && game &&
           !some_key_matched_twice(round_matches(*game), game->cards_per_match) &&
           matched_distinct_keys(round_matches(*game)) >= 12;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<SparkleBeanie>("h010");

}  // namespace
