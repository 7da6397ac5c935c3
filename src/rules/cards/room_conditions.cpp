/*
 * Answers questions about the current round from its match records and its board. The match
 * queries all go through matches_made(), which sets how many records count, so they agree on what
 * has happened. A null game is allowed throughout and gives 0 or false, as does a round with no
 * matches yet.
 */
#include "rules/cards/room_conditions.h"

#include <algorithm>

#include "rules/cards/card_types.h"
#include "rules/content/card_data.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

namespace unlock_conditions {

namespace {

// The records of the matches made, never one made ahead for a match to come.
std::size_t matches_made(const MatchGame& game) {
  return std::min(static_cast<std::size_t>(std::max(game.match_number, 0)), game.matches.size());
}

// Counts backwards from the newest match: with three made, `back` 0 is index 2 and `back` 2 is
// index 0. From 3 on it gives null; the test comes before the subtraction, which would otherwise
// wrap around.
const MatchData* match_made(const MatchGame& game, std::size_t back) {
  const std::size_t made = matches_made(game);
  return back < made ? game.matches[made - 1 - back].get() : nullptr;
}

template <class Count>
std::size_t round_matched(const MatchGame* game, Count count) {
  if (!game) return 0;
  std::size_t total = 0;
  for (std::size_t index = 0; index < matches_made(*game); ++index)
    total += count(game->matches[index]->card_data_list);
  return total;
}

}  // namespace

// The total is of cards, not matches: one match holding two cards of the key adds 2.
std::size_t round_matched_with_key(const MatchGame* game, std::string_view key) {
  return round_matched(game, [key](const CardList& cards) { return count_with_key(cards, key); });
}

std::size_t round_matched_with_type(const MatchGame* game, std::string_view type) {
  return round_matched(game,
                       [type](const CardList& cards) { return count_with_type(cards, type); });
}

bool last_match_holds_key(const MatchGame* game, std::string_view key) {
  const MatchData* last = game ? match_made(*game, 0) : nullptr;
  return last && count_with_key(last->card_data_list, key) > 0;
}

bool last_two_matches_same_key(const MatchGame* game) {
  if (!game) return false;
  const MatchData* last = match_made(*game, 0);
  const MatchData* before = match_made(*game, 1);
  // The first card of each match is read below, so a match without cards cannot be compared and
  // gives false.
  if (!last || !before || last->card_data_list.empty() || before->card_data_list.empty())
    return false;
  // Only the first cards are compared; others of a different key in either match do not change the
  // answer.
  return last->card_data_list.front()->key == before->card_data_list.front()->key;
}

std::size_t board_ignited(const MatchGame* game) {
  if (!game) return 0;
  // Empty slots are null and have to be ruled out before ignited() is asked.
  return static_cast<std::size_t>(
      std::count_if(game->board.begin(), game->board.end(),
                    [](const CardDataPtr& card) { return card && card->ignited(); }));
}

}  // namespace unlock_conditions
