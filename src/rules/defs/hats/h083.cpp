// Conjurer's party hat: after a trinket match, a temporary set of rabbits is matched too.
#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/summoned_cards.h"

namespace {

// Answers a finished match that holds at least one trinket by summoning a set of c042.
class ConjurersPartyHat : public HatData {
 public:
  ConjurersPartyHat() {
    rarity = Rarity::UNCOMMON;
    types = {"t_trinket", "t_animal"};
    tooltip_type_icons = {"t_trinket"};
    lower_pos = {2, 96};
    upper_pos = {-4, -60};
  }

  bool on_post_match(MatchData& match_data, MatchGame& game) override {
    // Temporary cards are not ruled out here, so a trinket match made of them summons a set as
    // well.
    if (!cards_hold_type(match_data.card_data_list, "t_trinket")) return false;
    // The set size is read from the run at each call, so it follows the run's current match size.
    return summoned_set_match(game, "c042", content_run().cards_per_match());
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<ConjurersPartyHat>("h083");

}  // namespace
