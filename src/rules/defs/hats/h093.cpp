// Road trip fez: a food match right after a transport match gives both +1 multiplier.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/match_multiplier.h"
#include "rules/hats/round_cards.h"

namespace {

// Rewards a pure transport match followed directly by a pure food match, raising both. The order
// counts: food first and transport second gives nothing. Unlike a test for one card of a type,
// all_of_type asks it of the whole match.
class RoadTripFez : public HatData {
 public:
  RoadTripFez() {
    unlock = Unlock::TYPE;
    types = {"t_transport"};
    card_bundles = {CardBundle::from_type("t_transport")};
    tooltip_type_icons = {"t_food", "t_transport"};
    unlock_type_icons = {"t_transport"};
    lower_pos = {0, 90};
    upper_pos = {4, -24};
  }

  bool on_match(MatchData& match_data, MatchGame& game) override {
    MatchData* previous = match_previous(game, match_data);
    if (!previous || !all_of_type(match_data.card_data_list, "t_food") ||
        !all_of_type(previous->card_data_list, "t_transport"))
      return false;
    // Both raises must run, so the first result is kept and joined after the second call.
    const bool raised = match_multiplier_raise(match_data, 1, key);
    return match_multiplier_raise(*previous, 1, key) || raised;
  }

 private:
  static bool all_of_type(const CardList& cards, const std::string& type) {
    // Without the empty check a match with no cards would pass, since 0 equals 0. Two food cards
    // out of three fail, as 2 is not 3.
    return !cards.empty() && cards_of_type(cards, type).size() == cards.size();
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<RoadTripFez>("h093");

}  // namespace
