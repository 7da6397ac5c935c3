/*
 * Pays coins straight into the round or onto each card of a list; the list variants dereference
 * every entry, so empty slots must be filtered out first.
 */
#include "rules/hats/hat_coins.h"

#include "rules/content/hat_data.h"
#include "rules/match/match_game.h"

void hat_money_collect(HatData& hat, MatchGame& game, Money amount) {
  game.money_collect(amount);
  hat.money_collected.emit(amount);
}

bool cards_bonus_add(const CardList& cards, Money add, const std::string& source_key,
                     bool fx_when_face_down) {
  for (const CardDataPtr& card : cards) card->money_bonus_add(add, source_key, fx_when_face_down);
  // Reports that the list held a card, not that an amount moved: adding 0 to one card still gives
  // true.
  return !cards.empty();
}

bool cards_payout_add(const CardList& cards, Money add, const std::string& source_key,
                      bool fx_when_face_down) {
  for (const CardDataPtr& card : cards) card->money_payout_add(add, source_key, fx_when_face_down);
  return !cards.empty();
}
