/*
 * Books one coin per list entry, so a card listed twice gains two; entries must not be null.
 */
#include "rules/cards/blessing.h"

#include "rules/content/card_data.h"

void blessing_give(const CardList& cards, bool lasting, const std::string& source) {
  for (const CardDataPtr& card : cards) {
    if (lasting) {
      card->money_payout_add(1, source);
    } else {
      card->money_bonus_add(1, source);
    }
  }
}
