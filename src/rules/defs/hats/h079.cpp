// Blast stetson: two explosive matches in a row each get +1 multiplier.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/match_multiplier.h"
#include "rules/hats/round_cards.h"

namespace {

// Compares the current match with the one before it and raises both when each holds an explosive
// card. One such card per match is enough. In a run of three explosive matches the middle one is
// raised twice, first as the current match and then as the previous one.
class BlastStetson : public HatData {
 public:
  BlastStetson() {
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_explosive"};
    card_bundles = {CardBundle::from_type("t_explosive")};
    tooltip_type_icons = {"t_explosive"};
    unlock_type_icons = {"t_explosive"};
    lower_pos = {0, 96};
    upper_pos = {0, -60};
  }

  bool on_match(MatchData& match_data, MatchGame& game) override {
    MatchData* previous = match_previous(game, match_data);
    if (!previous || !cards_hold_type(match_data.card_data_list, "t_explosive") ||
        !cards_hold_type(previous->card_data_list, "t_explosive"))
      return false;
    // The result is stored first and tested last, so that || can't skip either raise.
    const bool raised = match_multiplier_raise(match_data, 1, key);
    return match_multiplier_raise(*previous, 1, key) || raised;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<BlastStetson>("h079");

}  // namespace
