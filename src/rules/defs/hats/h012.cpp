// Paw sombrero: matching an animal gives every animal matched earlier this round +1 coin this
// round.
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

// A match that holds an animal adds a coin to the animals of the round's earlier matches. The
// unlock test and the progress text both go through this one constant, so they read the same
// profile statistic against the same threshold of 100.
constexpr StatUnlock kUnlock{UnlockEvent::ROUND_END, "match_animal_count", 100, StatForm::PLAIN};

class PawSombrero : public HatData {
 public:
  PawSombrero() {
    unlock = Unlock::CONDITION;
    types = {"t_animal"};
    card_bundles = {CardBundle::from_type("t_animal")};
    tooltip_type_icons = {"t_animal"};
    unlock_type_icons = {"t_animal"};
    lower_pos = {4, 90};
    upper_pos = {-4, -36};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return kUnlock.met(event, content_profile());
  }
  std::string unlock_progress_str() const override { return kUnlock.progress(content_profile()); }

  bool on_match(MatchData& match_data, MatchGame& game) override {
    // One animal among the matched cards is enough to go on; the others may be of any type.
    if (!cards_hold_type(match_data.card_data_list, "t_animal")) return false;
    // This match's own cards are not the ones paid. In the round's first match the list is empty,
    // so no card gets a coin.
    return cards_bonus_add(cards_of_type(earlier_matches_cards(game, match_data), "t_animal"), 1,
                           key);
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<PawSombrero>("h012");

}  // namespace
