// Barnyard witch hat: each matched produce card collects 2 coins.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/hat_coins.h"

namespace {

class BarnyardWitchHat : public HatData {
 public:
  BarnyardWitchHat() {
    types = {"t_produce"};
    card_bundles = {CardBundle::from_keys({"c044", "c052"})};
    tooltip_type_icons = {"t_produce"};
    lower_pos = {0, 90};
    upper_pos = {0, -64};
  }

  bool on_match(MatchData& match_data, MatchGame& game) override {
    // Each produce card collects on its own; the coins show, the hat does not.
    const auto produce = cards_of_type(match_data.card_data_list, "t_produce").size();
    for (std::size_t k = 0; k < produce; ++k) hat_money_collect(*this, game, 2);
    return false;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<BarnyardWitchHat>("h017");

}  // namespace
