// Tinker's sombrero: every tool match raises by 1 the coins that later clothing matches of the
// round earn per card.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/hat_coins.h"

namespace {

class TinkersSombrero : public HatData {
 public:
  TinkersSombrero() {
    unlock = Unlock::TYPE;
    types = {"t_tool"};
    card_bundles = {CardBundle::from_type("t_clothing")};
    tooltip_type_icons = {"t_tool", "t_clothing"};
    lower_pos = {0, 90};
    upper_pos = {0, -60};
  }

  bool on_match_game_start(MatchGame& /*game*/) override {
    counter = 0;
    return false;
  }
  bool on_match(MatchData& match_data, MatchGame& /*game*/) override {
    const CardList clothing = cards_of_type(match_data.card_data_list, "t_clothing");
    cards_bonus_add(clothing, counter, key);  // also when it is still 0
    if (cards_hold_type(match_data.card_data_list, "t_tool")) ++counter;
    return !clothing.empty();
  }
  bool on_match_game_cleanup(MatchGame& /*game*/) override {
    counter = 0;
    return false;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<TinkersSombrero>("h097");

}  // namespace
