// Carrot witch hat: matching produce matches a temporary set of cookies too.
#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/summoned_cards.h"

namespace {

// Summons a set of c061 while a match with produce is being handled, in on_match and not in the
// later on_post_match.
class CarrotWitchHat : public HatData {
 public:
  CarrotWitchHat() {
    rarity = Rarity::UNCOMMON;
    card_bundles = {CardBundle::from_type("t_produce")};
    tooltip_type_icons = {"t_produce"};
    lower_pos = {0, 90};
    upper_pos = {0, -90};
  }

  bool on_match(MatchData& match_data, MatchGame& game) override {
    // A single produce card is enough, and more of them still bring one set, as the call below
    // runs once per match.
    if (!cards_hold_type(match_data.card_data_list, "t_produce")) return false;
    // The run supplies the set size, so the summoned set is as large as a normal match.
    return summoned_set_match(game, "c061", content_run().cards_per_match());
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<CarrotWitchHat>("h099");

}  // namespace
