/*
 * Searches the round's matches for the three keys, keeping what it finds in flags that last until
 * cleanup. The complete() test at the start is what limits the bonus to one per round.
 */
#include "rules/cards/outfit_piece.h"

#include <algorithm>
#include <cstddef>

#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

namespace {

constexpr Money OUTFIT_BONUS = 5;

}  // namespace

bool OutfitPiece::on_other_match(MatchData& /*match_data*/, MatchGame& game) {
  if (complete()) return false;
  // The + 1 takes in the match being made: number 2 with three records gives indexes 0 to 2. The
  // minimum keeps the loop within the records there are.
  const std::size_t last =
      std::min(static_cast<std::size_t>(std::max(game.match_number, 0)) + 1, game.matches.size());
  for (std::size_t index = 0; index < last; ++index) {
    for (const CardDataPtr& card : game.matches[index]->card_data_list) {
      shirt_found_ = shirt_found_ || card->key == "c048";
      pants_found_ = pants_found_ || card->key == "c049";
      cap_found_ = cap_found_ || card->key == "c050";
      if (!complete()) continue;
      // Returning at once matters, since the flags stay set and each further card would pay again.
      money_bonus_add(OUTFIT_BONUS, key, false);
      return false;
    }
  }
  return false;
}

bool OutfitPiece::on_match_game_cleanup(MatchGame& /*game*/) {
  shirt_found_ = pants_found_ = cap_found_ = false;
  return false;
}
