/*
 * Gathers the passing cards, leaving out empty slots, and hands them to random_pick(), so the test
 * never draws from `rng` itself.
 */
#include "rules/cards/board_pick.h"

#include "rules/cards/random_pick.h"
#include "rules/content/card_data.h"
#include "rules/match/match_game.h"

CardDataPtr board_pick(const MatchGame& game, engine::RandomNumberGenerator& rng,
                       const std::function<bool(const CardData&)>& test) {
  CardList passing;
  for (const CardDataPtr& card : game.board) {
    if (card && test(*card)) passing.push_back(card);
  }
  return random_pick(passing, rng);
}
