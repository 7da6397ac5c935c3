/*
 * Adds up one amount over a list, passing over null entries; a list without cards sums to 0.
 */
#include "rules/cards/card_sums.h"

#include "rules/content/card_data.h"

Money payout_sum(const CardList& cards) {
  Money sum = 0;
  for (const auto& card : cards) {
    if (card) sum = money_add(sum, card->money_payout);
  }
  return sum;
}

Money bonus_sum(const CardList& cards) {
  Money sum = 0;
  for (const auto& card : cards) {
    if (card) sum = money_add(sum, card->money_bonus);
  }
  return sum;
}
