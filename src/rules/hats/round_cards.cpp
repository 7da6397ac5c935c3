/*
 * Gathers cards and matches for hats from the round, the board and the run's deck. The card lists
 * are built anew but hold pointers to the same cards, so a change made through them reaches the
 * card in play. The spans view game.matches directly and must not be kept while that vector may
 * grow.
 */
#include "rules/hats/round_cards.h"

#include <algorithm>
#include <cstdint>

#include "rules/content/content_services.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

CardList earlier_matches_cards(const MatchGame& game, const MatchData& match) {
  CardList cards;
  // A negative number becomes 0 and one past the records becomes their count: number 2 with three
  // records takes records 0 and 1.
  const auto made =
      std::min(static_cast<std::size_t>(std::max(match.match_number, 0)), game.matches.size());
  for (std::size_t index = 0; index < made; ++index) {
    const CardList& matched = game.matches[index]->card_data_list;
    cards.insert(cards.end(), matched.begin(), matched.end());
  }
  return cards;
}

MatchData* match_previous(const MatchGame& game, const MatchData& match) {
  const int previous = match.match_number - 1;
  if (previous < 0 || previous >= static_cast<int>(game.matches.size())) return nullptr;
  return game.matches[static_cast<std::size_t>(previous)].get();
}

CardList board_cards(const MatchGame& game) {
  CardList cards;
  for (const CardDataPtr& card : game.board) {
    // Empty positions drop out, so an index into the result is not a board position.
    if (card) cards.push_back(card);
  }
  return cards;
}

CardList deck_cards_of_key(const std::string& key) {
  CardList cards;
  for (const CardDataPtr& card : content_run().deck_cards()) {
    if (card && card->key == key) cards.push_back(card);
  }
  return cards;
}

MatchSpan round_matches(const MatchGame& game) {
  const auto made =
      std::min(static_cast<std::size_t>(std::max(game.match_number, 0)), game.matches.size());
  return MatchSpan(game.matches.data(), made);
}

MatchSpan round_last_match(const MatchGame& game) {
  const MatchSpan made = round_matches(game);
  return made.empty() ? made : made.last(1);
}

CardDataPtr board_card(const MatchGame& game, int i) {
  if (i < 0 || i >= MatchGame::BOARD_SIZE) return nullptr;
  return game.board[static_cast<std::size_t>(i)];
}

CardDataPtr card_pick(const CardList& cards, engine::RandomNumberGenerator& rng) {
  if (cards.empty()) return nullptr;
  // Both ends of the range can be drawn, hence the - 1: three cards draw 0 to 2.
  const auto drawn = rng.randi_range(0, static_cast<std::int64_t>(cards.size()) - 1);
  return cards[static_cast<std::size_t>(drawn)];
}
