/*
 * Tries the board twice, first with unlit cards only and then with burning ones too, and stops at
 * the first whole set found.
 */
#include "rules/cards/ignite_sets.h"

#include "rules/content/card_data.h"
#include "rules/content/utils.h"
#include "rules/match/match_game.h"

namespace {

CardList board_reached(const MatchGame& game, const std::function<bool(const CardData&)>& reaches,
                       bool burning_too) {
  CardList cards;
  for (const CardDataPtr& card : game.board) {
    if (card && reaches(*card) && (burning_too || !card->ignited())) cards.push_back(card);
  }
  return cards;
}

}  // namespace

bool ignite_random_set(MatchGame& game, const std::function<bool(const CardData&)>& reaches,
                       int turns) {
  for (const bool burning_too : {false, true}) {
    CardList set = board_reached(game, reaches, burning_too);
    // Narrows `set` in place to the chosen cards; an empty result means no whole set. If sets are
    // pairs and one of a pair burns, the first pass fails, and the second may light both, the
    // burning one again.
    Utils::card_data_find_random_set(set, game.rng_board);
    if (set.empty()) continue;
    for (const CardDataPtr& card : set) card->ignite(turns);
    return true;
  }
  return false;
}
