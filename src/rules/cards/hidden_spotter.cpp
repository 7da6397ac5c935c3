/*
 * Picks a hidden card through board_pick() and rewards itself; cards already identified are left
 * out, so none is paid for twice while it stays identified.
 */
#include "rules/cards/hidden_spotter.h"

#include <utility>

#include "rules/cards/board_pick.h"
#include "rules/match/match_game.h"

HiddenSpotter::HiddenSpotter(std::string spotted_key) : spotted_key_(std::move(spotted_key)) {}

bool HiddenSpotter::on_reveal(MatchGame& game) {
  const CardDataPtr found = board_pick(game, game.rng, [this](const CardData& c) {
    return c.key == spotted_key_ && !c.revealed && !c.identified;
  });
  if (!found) return false;
  found->identify();
  // `key` is the spotter's own, not the spotted card's.
  money_payout_add(1, key);
  return false;
}
