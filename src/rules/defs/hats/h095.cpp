// Bone party hat: each round a temporary set of bones joins the deck; until it is matched, the
// round's matches earn +1, +2, +3 and so on per card.
#include <string>

#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/hat_coins.h"
#include "rules/hats/temporary_cards.h"
#include "rules/hats/unlock_conditions.h"

namespace {

constexpr StatUnlock kUnlock{UnlockEvent::ROUND_END, "match_transport_count", 50, StatForm::PLAIN};

class BonePartyHat : public HatData {
 public:
  BonePartyHat() {
    unlock = Unlock::CONDITION;
    tooltip_card_keys = {"c905"};
    unlock_type_icons = {"t_transport"};
    lower_pos = {0, 90};
    upper_pos = {0, -90};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return kUnlock.met(event, content_profile());
  }
  std::string unlock_progress_str() const override { return kUnlock.progress(content_profile()); }

  bool on_match_game_start(MatchGame& /*game*/) override {
    // The set joins the deck before the room shuffles it, and leaves it at the cleanup.
    for (const CardDataPtr& card : temporary_cards_new("c905", content_run().cards_per_match()))
      content_run().card_add(card);
    counter = 1;
    return true;
  }
  bool on_match(MatchData& match_data, MatchGame& /*game*/) override {
    if (cards_hold_key(match_data.card_data_list, "c905")) {
      counter = 0;
      return false;
    }
    if (counter <= 0) return false;
    cards_bonus_add(match_data.card_data_list, counter, key);
    ++counter;
    return true;
  }
  bool on_match_game_cleanup(MatchGame& /*game*/) override {
    counter = 0;
    return false;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<BonePartyHat>("h095");

}  // namespace
