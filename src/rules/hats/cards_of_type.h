// Cards of a type: the tests and picks by card type (or key) that many hats make on a match's
// cards, the board or the run's deck.
#pragma once

#include <initializer_list>
#include <string>

#include "rules/content/card_data.h"

// Whether the card's types hold `type`.
bool card_has_type(const CardData& card, const std::string& type);
// The cards of `cards` whose types hold `type`, in their order; empty slots (none) are skipped.
CardList cards_of_type(const CardList& cards, const std::string& type);
// Whether any card of `cards` has `type` (a match's cards share a key, so one decides).
bool cards_hold_type(const CardList& cards, const std::string& type);
// Whether any card of `cards` has the key.
bool cards_hold_key(const CardList& cards, const std::string& key);
// The cards of `cards` that have at least one of `types` (hats that count per card).
int cards_of_any_type_count(const CardList& cards, std::initializer_list<const char*> types);
