// Goat bucket hat: matching a food that is no fruit gives every goat of the deck +1 coin this
// round.
#include <algorithm>
#include <string>

#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/hat_coins.h"
#include "rules/hats/round_cards.h"
#include "rules/hats/unlock_conditions.h"

namespace {

// A match with a qualifying food card pays the cards of one key, c047, wherever they are in the
// deck, not the matched cards themselves. The unlock test and its progress text share this
// constant, so the threshold of 15 is changed in one place.
constexpr StatUnlock kUnlock{UnlockEvent::ROUND_END, "rounds_won", 15, StatForm::PLAIN};

class GoatBucketHat : public HatData {
 public:
  GoatBucketHat() {
    spawn = Spawn::ENABLED | Spawn::UNIQUE;
    unlock = Unlock::CONDITION;
    types = {"t_animal", "t_food"};
    card_bundles = {CardBundle::from_key("c047")};
    tooltip_card_keys = {"c047"};
    tooltip_type_icons = {"t_food"};
    lower_pos = {0, 96};
    upper_pos = {0, -12};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return kUnlock.met(event, content_profile());
  }
  std::string unlock_progress_str() const override { return kUnlock.progress(content_profile()); }

  bool on_match(MatchData& match_data, MatchGame& /*game*/) override {
    const bool qualifies =
        std::any_of(match_data.card_data_list.begin(), match_data.card_data_list.end(),
                    [](const CardDataPtr& card) {
                      // Both tests apply to the same card: one that is food and fruit does not
                      // qualify, but a plain food card beside it still does. With no cards at all,
                      // any_of yields false.
                      return card_has_type(*card, "t_food") && !card_has_type(*card, "t_fruit");
                    });
    if (!qualifies) return false;
    // The result is not used: a qualifying match returns true even when the deck holds no c047.
    cards_bonus_add(deck_cards_of_key("c047"), 1, key, false);
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<GoatBucketHat>("h016");

}  // namespace
