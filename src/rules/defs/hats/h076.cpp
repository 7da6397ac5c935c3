// Farmhand's beanie: each matched produce card gives a random hero on the board +1 coin this round.
#include <cstdint>

#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

// Counts the produce in the match, lists the heroes on the board once, then makes one draw per
// produce card from that fixed list.
class FarmhandsBeanie : public HatData {
 public:
  FarmhandsBeanie() {
    unlock = Unlock::TYPE;
    types = {"t_hero"};
    card_bundles = {CardBundle::from_keys({"c044", "c052"})};
    tooltip_type_icons = {"t_hero", "t_produce"};
    unlock_type_icons = {"t_hero"};
    lower_pos = {6, 96};
    upper_pos = {-4, -36};
  }

  bool on_match(MatchData& match_data, MatchGame& game) override {
    const auto produce = cards_of_type(match_data.card_data_list, "t_produce").size();
    const CardList heroes = cards_of_type(board_cards(game), "t_hero");
    // Without this test an empty hero list would give the draw below an upper bound of -1.
    if (produce == 0 || heroes.empty()) return false;
    // A drawn hero stays in the list: with three produce cards, one hero may get all 3 coins or
    // three heroes 1 each.
    for (std::size_t draw = 0; draw < produce; ++draw) {
      // Both bounds can be drawn, hence the minus 1: four heroes give an index from 0 to 3.
      const auto drawn =
          game.rng_board.randi_range(0, static_cast<std::int64_t>(heroes.size()) - 1);
      heroes[static_cast<std::size_t>(drawn)]->money_bonus_add(1, key, false);
    }
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<FarmhandsBeanie>("h076");

}  // namespace
