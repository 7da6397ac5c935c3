// Harvest bucket hat: each matched fruit, food or produce card gives its match +1 multiplier.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/match_multiplier.h"

namespace {

class HarvestBucketHat : public HatData {
 public:
  HarvestBucketHat() {
    rarity = Rarity::RARE;
    types = {"t_fruit", "t_food", "t_produce"};
    tooltip_type_icons = {"t_produce", "t_food", "t_fruit"};
    lower_pos = {0, 90};
    upper_pos = {0, -50};
  }

  bool on_match(MatchData& match_data, MatchGame& /*game*/) override {
    return match_multiplier_add_per_card(match_data, {"t_fruit", "t_food", "t_produce"}, key);
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<HarvestBucketHat>("h029");

}  // namespace
