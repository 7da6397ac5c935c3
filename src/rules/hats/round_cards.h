// Round cards: where hats look for the cards a match acts on.
//
// The round's earlier matches are those numbered 0 to n - 1 for a match of number n: the room
// may hold a record made ahead for a match still to come, which never counts. The previous
// match is the one numbered n - 1 (none for the round's first). The board is its 16
// positions as they are now; the cards of a match have already left it.
#pragma once

#include <string>

#include "engine/core/random.h"
#include "rules/content/card_data.h"
#include "rules/hats/unlock_conditions.h"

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
// The matches the round has made so far (0 to match_number - 1), for the unlock conditions.
MatchSpan round_matches(const MatchGame& game);
// The last of them alone (empty before the round's first match).
MatchSpan round_last_match(const MatchGame& game);
// The card of the board in position i, none when it is empty or i lies off the board.
CardDataPtr board_card(const MatchGame& game, int i);
// One card of `cards` drawn uniformly with `rng`; none (and no draw) for an empty list.
CardDataPtr card_pick(const CardList& cards, engine::RandomNumberGenerator& rng);
