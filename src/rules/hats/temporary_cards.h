// Temporary cards: the cards that hats create during a round.
//
// A card a hat makes in a match round (a summoned set that is matched at once, cards dealt onto
// the board, a set shuffled into the deck) wears the temporary-card paint, which marks it deleted
// at the round's cleanup, so it leaves the deck again. Hats also skip matches of such cards where
// a summoned set must not summon again.
#pragma once

#include <string>

#include "rules/content/card_data.h"

// A new card of `key` wearing the temporary-card paint; none when `key` is not a card.
CardDataPtr temporary_card_new(const std::string& key);
// `count` such cards of one key (a set is `content_run().cards_per_match()` of them); empty when
// `key` is not a card.
CardList temporary_cards_new(const std::string& key, int count);
// Whether the card wears the temporary-card paint.
bool card_is_temporary(const CardData& card);
// Whether some card of `cards` wears it.
bool cards_hold_temporary(const CardList& cards);
