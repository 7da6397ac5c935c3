// Toolbox bucket hat: matching a tool gives every hero on the board +2 coins this round.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/hat_coins.h"
#include "rules/hats/round_cards.h"

namespace {

class ToolboxBucketHat : public HatData {
 public:
  ToolboxBucketHat() {
    unlock = Unlock::CONDITION;
    types = {"t_tool", "t_hero"};
    card_bundles = {CardBundle::from_type("t_tool")};
    tooltip_type_icons = {"t_tool", "t_hero"};
    lower_pos = {6, 96};
    upper_pos = {0, -48};
  }

  bool on_match(MatchData& match_data, MatchGame& game) override {
    if (!cards_hold_type(match_data.card_data_list, "t_tool")) return false;
    cards_bonus_add(cards_of_type(board_cards(game), "t_hero"), 2, key, false);
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<ToolboxBucketHat>("h070");

}  // namespace
