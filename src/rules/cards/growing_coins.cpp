/*
 * Raises each card's counter at its match and, at cleanup, lets the summed counters decide whether
 * the cards transform. A failed draw leaves the counters standing, so the chance grows from round
 * to round.
 */
#include "rules/cards/growing_coins.h"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "rules/content/match_data.h"
#include "rules/core/money.h"
#include "rules/match/match_game.h"

GrowingCoins::GrowingCoins(std::string grown_key, int chances)
    : grown_key_(std::move(grown_key)), chances_(chances) {}

bool GrowingCoins::on_match(MatchData& /*match_data*/, MatchGame& /*game*/) {
  counter = money_add(counter, 1);
  return false;
}

bool GrowingCoins::on_match_game_cleanup(MatchGame& game) {
  if (!match_master || !matched() || match_number >= static_cast<int>(game.matches.size()))
    return false;
  if (game.cards_per_match < 1) return false;  // no range to draw from
  const CardList cards = game.matches[static_cast<std::size_t>(match_number)]->card_data_list;
  std::int64_t counted = 0;
  for (const CardDataPtr& card : cards) counted = money_add(counted, card->counter);
  // With `chances` 10 and a set size of 2 the draw is from 1 to 20; two cards counting 3 each sum
  // to 6, so draws 1 to 6 succeed. The cast widens before multiplying, which keeps the product
  // from overflowing int.
  const auto roll =
      game.rng.randi_range(1, static_cast<std::int64_t>(chances_) * game.cards_per_match);
  if (counted < roll) return false;
  for (const CardDataPtr& card : cards) {
    card->counter = 0;
    card->transform(grown_key_);
  }
  return false;
}
