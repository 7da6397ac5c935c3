// Unlock conditions that read the match room: what the round's matches hold, what the match
// just made holds, and the board. The profile asks them at the room's events MATCH (the match
// just made is the last one made) and ROUND_END (the round's matches still hold their cards);
// without a room every answer is false.
#pragma once

#include <cstddef>
#include <string_view>

class MatchGame;

namespace unlock_conditions {

// Cards of the key, or holding the type, over the matches made in the round.
std::size_t round_matched_with_key(const MatchGame* game, std::string_view key);
std::size_t round_matched_with_type(const MatchGame* game, std::string_view type);
// Whether the match made last holds a card of the key.
bool last_match_holds_key(const MatchGame* game, std::string_view key);
// Whether at least two matches were made and the last two are of one key.
bool last_two_matches_same_key(const MatchGame* game);
// The cards on the board that burn.
std::size_t board_ignited(const MatchGame* game);

}  // namespace unlock_conditions
