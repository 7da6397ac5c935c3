// Paw crown: the round's animal matches get +0, +1, +2 and so on to their multiplier.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"

namespace {

class PawCrown : public HatData {
 public:
  PawCrown() {
    rarity = Rarity::UNCOMMON;
    types = {"t_animal"};
    card_bundles = {CardBundle::from_type("t_animal")};
    tooltip_type_icons = {"t_animal"};
    lower_pos = {0, 96};
    upper_pos = {0, -8};
  }

  bool on_match_game_start(MatchGame& /*game*/) override {
    counter = 0;
    return false;
  }
  bool on_match(MatchData& match_data, MatchGame& /*game*/) override {
    if (!cards_hold_type(match_data.card_data_list, "t_animal")) return false;
    // The first animal match gets +0, and still shows the hat at work.
    match_data.multiplier_add(static_cast<int>(counter), key);
    ++counter;
    return true;
  }
  bool on_match_game_cleanup(MatchGame& /*game*/) override {
    counter = 0;
    return false;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<PawCrown>("h015");

}  // namespace
