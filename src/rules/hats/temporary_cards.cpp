/*
 * Makes cards marked by a paint key and recognises them by that same key, so a card given another
 * paint afterwards no longer counts as temporary.
 */
#include "rules/hats/temporary_cards.h"

#include "rules/content/paint_data.h"

namespace {

constexpr const char* temporary_paint_key = "p901";

}  // namespace

CardDataPtr temporary_card_new(const std::string& key) {
  CardDataPtr card = CardData::from_key(key);
  if (card) card->paint = PaintData::from_key(temporary_paint_key);
  return card;
}

CardList temporary_cards_new(const std::string& key, int count) {
  CardList cards;
  for (int i = 0; i < count; ++i) {
    CardDataPtr card = temporary_card_new(key);
    // All or nothing: a card that can't be made discards those already built, so callers need only
    // test for an empty list.
    if (!card) return {};
    cards.push_back(std::move(card));
  }
  return cards;
}

bool card_is_temporary(const CardData& card) {
  return card.paint && card.paint->key == temporary_paint_key;
}

bool cards_hold_temporary(const CardList& cards) {
  for (const CardDataPtr& card : cards) {
    if (card && card_is_temporary(*card)) return true;
  }
  return false;
}
