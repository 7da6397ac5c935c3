// Tin can party hat: matching clothing while cards lie on the board gives one more turn and deals a
// temporary set of tin cans face down.
#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/round_cards.h"
#include "rules/hats/summoned_cards.h"
#include "rules/match/match_game.h"

namespace {

class TinCanPartyHat : public HatData {
 public:
  TinCanPartyHat() {
    spawn = Spawn::ENABLED | Spawn::UNIQUE;
    types = {"t_finance"};
    keywords = {"k_identify"};
    tooltip_type_icons = {"t_trash"};
    lower_pos = {0, 90};
    upper_pos = {0, -80};
  }

  bool on_match(MatchData& match_data, MatchGame& game) override {
    if (!cards_hold_type(match_data.card_data_list, "t_clothing") || board_cards(game).empty())
      return false;
    // The turn comes even when the cans later find no room on the board.
    game.turns_remaining_add(1);
    summoned_set_deal(game, "c902", content_run().cards_per_match());
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<TinCanPartyHat>("h043");

}  // namespace
