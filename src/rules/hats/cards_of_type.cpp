/*
 * Filters, tests and counts the cards of a list by type or key. The list functions skip null
 * entries, and an empty list gives an empty result, false or 0.
 */
#include "rules/hats/cards_of_type.h"

#include <algorithm>

bool card_has_type(const CardData& card, const std::string& type) {
  return std::find(card.types.begin(), card.types.end(), type) != card.types.end();
}

// Keeps the list's order and copies pointers only, so a change to a found card shows in the
// original list too.
CardList cards_of_type(const CardList& cards, const std::string& type) {
  CardList found;
  for (const CardDataPtr& card : cards) {
    if (card && card_has_type(*card, type)) found.push_back(card);
  }
  return found;
}

bool cards_hold_type(const CardList& cards, const std::string& type) {
  return std::any_of(cards.begin(), cards.end(),
                     [&](const CardDataPtr& card) { return card && card_has_type(*card, type); });
}

bool cards_hold_key(const CardList& cards, const std::string& key) {
  return std::any_of(cards.begin(), cards.end(),
                     [&](const CardDataPtr& card) { return card && card->key == key; });
}

// Counts cards, not type hits: with fruit and animal asked for, a card having both adds 1.
int cards_of_any_type_count(const CardList& cards, std::initializer_list<const char*> types) {
  return static_cast<int>(std::count_if(cards.begin(), cards.end(), [&](const CardDataPtr& card) {
    return card && std::any_of(types.begin(), types.end(),
                               [&](const char* type) { return card_has_type(*card, type); });
  }));
}
