/*
 * Makes cards from keys, singly or as a set, by running one maker function once per card of the
 * set.
 */
#include "rules/cards/card_sets.h"

#include <algorithm>

#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/paint_data.h"

namespace {

template <class Make>
CardList set_of(Make make) {
  CardList cards;
  // A set size of 0 or less still yields one card.
  const int size = std::max(1, content_run().cards_per_match());
  for (int i = 0; i < size; ++i) {
    CardDataPtr card = make();
    // One failed card discards the whole set, so callers get a full set or an empty list, never a
    // part.
    if (!card) return {};
    cards.push_back(std::move(card));
  }
  return cards;
}

}  // namespace

CardDataPtr card_new_for_round(const std::string& key) {
  CardDataPtr card = CardData::from_key(key);
  if (card) card->paint = PaintData::from_key(temporary_card_paint);
  return card;
}

CardList card_set_new(const std::string& key) {
  return set_of([&] { return card_new_for_round(key); });
}

CardList card_set_new_lasting(const std::string& key) {
  return set_of([&] { return CardData::from_key(key); });
}
