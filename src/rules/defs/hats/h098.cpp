// Armchair top hat: matching furniture gives every food card of the deck +1 coin this round.
#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/hat_coins.h"

namespace {

// Gives a one-coin bonus to the food cards of the run's deck whenever a match holds furniture. It
// works on the deck and not on the board, so food that has not been dealt yet gains too.
class ArmchairTopHat : public HatData {
 public:
  ArmchairTopHat() {
    unlock = Unlock::TYPE;
    types = {"t_furniture"};
    card_bundles = {CardBundle::from_type("t_furniture")};
    tooltip_type_icons = {"t_food", "t_furniture"};
    unlock_type_icons = {"t_furniture"};
    lower_pos = {0, 80};
    upper_pos = {0, -88};
  }

  bool on_match(MatchData& match_data, MatchGame& /*game*/) override {
    // The match counts once: two furniture cards in it still give each food card 1 coin, while a
    // second furniture match adds another.
    if (!cards_hold_type(match_data.card_data_list, "t_furniture")) return false;
    return cards_bonus_add(cards_of_type(content_run().deck_cards(), "t_food"), 1, key, false);
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<ArmchairTopHat>("h098");

}  // namespace
