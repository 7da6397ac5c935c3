// Summoned cards: the temporary sets that hats hand to the match room during a round.
//
// A summoned set either joins the deck face up and is matched at once as the next match, or is
// dealt face down onto random empty positions by a step queued after the running one (and then
// only when enough positions are empty). Its cards wear the temporary-card paint, so they leave
// the deck at the round's cleanup.
#pragma once

#include <string>

class MatchGame;

// `count` new cards of `key` join the deck and are matched together; whether there were any.
bool summoned_set_match(MatchGame& game, const std::string& key, int count);
// `count` new cards of `key` are dealt face down by a queued step; whether a step was queued.
bool summoned_set_deal(MatchGame& game, const std::string& key, int count);
