/*
 * Turns a deck into a dealing order by shuffling indices, optionally regrouping them into pairs,
 * and arranging each wave by its placements. Working on indices leaves the deck untouched until
 * the final list is built. The shuffle and the waves share one generator, so changing the order or
 * number of draws changes the deal a given seed produces.
 */
#include "rules/match/deal_order.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "rules/content/card_data.h"
#include "rules/content/utils.h"
#include "rules/match/placement_mask.h"
#include "rules/match/wave_arrange.h"

std::vector<std::size_t> pairs_then_odd_cards(const std::vector<std::size_t>& order,
                                              const std::vector<std::string>& keys) {
  std::vector<std::size_t> walked;
  walked.reserve(order.size());
  std::map<std::string, std::size_t> waiting;  // key -> the walk step of its waiting card
  for (std::size_t step = 0; step < order.size(); ++step) {
    // For keys A B A A B in the walk, steps 0 and 2 pair up, step 3 waits anew, steps 1 and 4 pair
    // up, and the result is steps 0, 2, 1, 4, 3.
    const std::string& key = keys[order[step]];
    const auto found = waiting.find(key);
    if (found == waiting.end()) {
      waiting.emplace(key, step);
      continue;
    }
    walked.push_back(order[found->second]);
    walked.push_back(order[step]);
    // Forgetting the paired card lets a third one of its key wait for a fourth.
    waiting.erase(found);
  }
  std::vector<std::size_t> odd_steps;
  for (const auto& entry : waiting) odd_steps.push_back(entry.second);
  // The map iterates by key, so sorting the steps restores the order in which the cards were met.
  std::sort(odd_steps.begin(), odd_steps.end());
  for (std::size_t step : odd_steps) walked.push_back(order[step]);
  return walked;
}

std::vector<std::size_t> deal_order(const std::vector<std::string>& keys,
                                    const std::vector<int>& placements, bool deal_cards_in_sets,
                                    engine::RandomNumberGenerator& rng) {
  std::vector<std::size_t> order(keys.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  Utils::array_shuffle_rng(order, rng);
  if (order.size() > BOARD_POSITIONS && deal_cards_in_sets)
    order = pairs_then_odd_cards(order, keys);

  std::vector<std::size_t> dealt;
  dealt.reserve(order.size());
  for (std::size_t begin = 0; begin < order.size(); begin += BOARD_POSITIONS) {
    // The last wave may be short: 40 cards make waves of 16, 16 and 8.
    const std::size_t end = std::min(begin + BOARD_POSITIONS, order.size());
    std::vector<int> wave_placements;
    for (std::size_t i = begin; i < end; ++i) wave_placements.push_back(placements[order[i]]);
    // The returned positions count from the start of the wave, so begin is added to index the
    // whole order.
    for (std::size_t card : wave_positions(wave_placements, rng))
      dealt.push_back(order[begin + card]);
  }
  return dealt;
}

CardList deck_shuffle(const CardList& deck, bool deal_cards_in_sets,
                      engine::RandomNumberGenerator& rng) {
  std::vector<std::string> keys;
  std::vector<int> placements;
  for (const auto& card : deck) {
    // Cards are dereferenced unchecked, so the deck must hold no empty pointers. Keys and
    // placements are filled in step, keeping index k on the same card in both.
    keys.push_back(card->key);
    placements.push_back(card->placement);
  }
  CardList dealt;
  dealt.reserve(deck.size());
  for (std::size_t card : deal_order(keys, placements, deal_cards_in_sets, rng))
    dealt.push_back(deck[card]);
  return dealt;
}
