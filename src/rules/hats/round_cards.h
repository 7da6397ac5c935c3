// Round cards: where hats look for the cards a match acts on.
//
// The round's earlier matches are those numbered 0 to n - 1 for a match of number n: the room
// may hold a record made ahead for a match still to come, which never counts. The previous
// match is the one numbered n - 1 (none for the round's first). The board is its 16
// positions as they are now; the cards of a match have already left it.
#pragma once

#include <string>

#include "rules/content/card_data.h"

class MatchData;
class MatchGame;

// The cards of the matches made before `match`, match by match.
CardList earlier_matches_cards(const MatchGame& game, const MatchData& match);
// The match made just before `match`; none for the round's first.
MatchData* match_previous(const MatchGame& game, const MatchData& match);
// The cards on the board, in position order.
CardList board_cards(const MatchGame& game);
// The cards of the run's deck (wherever they are) of the key.
CardList deck_cards_of_key(const std::string& key);
