// Type tests over cards: whether a card holds a type, and which cards or definitions do.
//
// A card's types live in its definition; effects ask them of cards in play and of the
// registry's prototypes alike.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "rules/content/card_list.h"

class Collectible;

bool has_type(const Collectible& card, std::string_view type);
// True when the card holds at least one of the types.
bool has_any_type(const Collectible& card, std::initializer_list<std::string_view> types);

// The cards of the list that hold the type, in the list's order.
CardList cards_with_type(const CardList& cards, std::string_view type);
std::size_t count_with_type(const CardList& cards, std::string_view type);
std::size_t count_with_key(const CardList& cards, std::string_view key);

// The keys of every card definition of the registry that holds the type, in registry order,
// whatever their spawn and unlock.
std::vector<std::string> card_def_keys_with_type(std::string_view type);
