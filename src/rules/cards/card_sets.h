// New cards that effects bring into a round: one card, or a set of one key.
//
// A set is as many cards as the run matches at once (its set size). Cards made for the round
// wear the temporary-card paint, which has them leave the deck at the round's cleanup; lasting
// ones wear nothing and stay for the run. The cards are not in any deck yet: the match room
// adds them.
#pragma once

#include <string>

#include "rules/content/card_list.h"

// The key of the paint that marks a card as made for one round.
inline constexpr const char* temporary_card_paint = "p901";

// A new card of the key wearing the temporary-card paint; none for a key that is no card.
CardDataPtr card_new_for_round(const std::string& key);
// A set of the key, each card wearing its own temporary-card paint; empty for an unknown key.
CardList card_set_new(const std::string& key);
// A set of the key that stays in the deck: no paint.
CardList card_set_new_lasting(const std::string& key);
