// Milkmaid's party hat: matching fruit matches a temporary set of milk too.
#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/summoned_cards.h"

namespace {

// Brings in a temporary set of c045 for each match with fruit in it, during on_match.
class MilkmaidsPartyHat : public HatData {
 public:
  MilkmaidsPartyHat() {
    rarity = Rarity::RARE;
    card_bundles = {CardBundle::from_type("t_fruit")};
    tooltip_card_keys = {"c045"};
    tooltip_type_icons = {"t_fruit"};
    lower_pos = {4, 80};
    upper_pos = {-8, -110};
  }

  bool on_match(MatchData& match_data, MatchGame& game) override {
    // Mixed matches qualify too, since one fruit card is enough. If not even one is there, the hat
    // does nothing and says so.
    if (!cards_hold_type(match_data.card_data_list, "t_fruit")) return false;
    // The result of the summoning is passed on unchanged, so the hat counts as having acted only
    // when the helper reports it.
    return summoned_set_match(game, "c045", content_run().cards_per_match());
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<MilkmaidsPartyHat>("h103");

}  // namespace
