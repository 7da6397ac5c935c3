/*
 * Lists the deals of one wave; 20 undealt cards give {0, 19} through {15, 4}.
 */
#include "rules/match/wave_deal.h"

#include <algorithm>

std::vector<CardDeal> wave_deal_plan(std::size_t deck_left) {
  const std::size_t wave = std::min(deck_left, BOARD_POSITIONS);
  std::vector<CardDeal> deals;
  deals.reserve(wave);
  for (std::size_t i = 0; i < wave; ++i) deals.push_back({i, deck_left - i - 1});
  return deals;
}
