/*
 * Tests types by exact, case-sensitive comparison with the strings a card carries. The list
 * functions and the registry search all rest on has_type() and pass over null entries, so a board
 * with empty slots can be given as it is.
 */
#include "rules/cards/card_types.h"

#include <algorithm>

#include "rules/content/card_data.h"
#include "rules/content/game_data.h"

bool has_type(const Collectible& card, std::string_view type) {
  return std::find(card.types.begin(), card.types.end(), type) != card.types.end();
}

// An empty `types` gives false, as there is nothing to match.
bool has_any_type(const Collectible& card, std::initializer_list<std::string_view> types) {
  return std::any_of(types.begin(), types.end(),
                     [&](std::string_view type) { return has_type(card, type); });
}

CardList cards_with_type(const CardList& cards, std::string_view type) {
  CardList result;
  for (const auto& card : cards) {
    if (card && has_type(*card, type)) result.push_back(card);
  }
  return result;
}

// Counts cards, not types: a card that lists the type twice still counts once.
std::size_t count_with_type(const CardList& cards, std::string_view type) {
  return static_cast<std::size_t>(std::count_if(
      cards.begin(), cards.end(), [&](const auto& card) { return card && has_type(*card, type); }));
}

std::size_t count_with_key(const CardList& cards, std::string_view key) {
  return static_cast<std::size_t>(std::count_if(
      cards.begin(), cards.end(), [&](const auto& card) { return card && card->key == key; }));
}

std::vector<std::string> card_def_keys_with_type(std::string_view type) {
  std::vector<std::string> keys;
  for (const auto& entry : game_data().card_defs) {
    // An entry's own key is returned, not its prototype's; an entry without a prototype is left
    // out.
    if (entry.prototype && has_type(*entry.prototype, type)) keys.push_back(entry.key);
  }
  return keys;
}
