// Handyman's bowler: each matched tool identifies an unidentified furniture card on the board.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/content/utils.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

// Counts the tools in the match, collects the board's unidentified furniture and identifies as
// many of those cards as there are tools. The choice is random, and the hat reports an action only
// if at least one card was identified.
class HandymansBowler : public HatData {
 public:
  HandymansBowler() {
    spawn = Spawn::ENABLED | Spawn::UNIQUE;
    unlock = Unlock::TYPE;
    types = {"t_furniture"};
    card_bundles = {CardBundle::from_type("t_tool")};
    tooltip_type_icons = {"t_tool", "t_furniture"};
    lower_pos = {2, 96};
    upper_pos = {-8, -16};
  }

  bool on_match(MatchData& match_data, MatchGame& game) override {
    const auto tools = cards_of_type(match_data.card_data_list, "t_tool").size();
    CardList hidden;
    for (const CardDataPtr& card : cards_of_type(board_cards(game), "t_furniture")) {
      if (!card->identified) hidden.push_back(card);
    }
    // Leaving here keeps rng_board untouched when there is nothing to do.
    if (tools == 0 || hidden.empty()) return false;
    Utils::array_shuffle_rng(hidden, game.rng_board);
    // Cutting the shuffled list leaves a random pick without repeats: 2 tools and 5 hidden cards
    // identify 2, while 3 tools and 1 hidden card identify just that 1.
    if (hidden.size() > tools) hidden.resize(tools);
    for (const CardDataPtr& card : hidden) card->identify();
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<HandymansBowler>("h080");

}  // namespace
