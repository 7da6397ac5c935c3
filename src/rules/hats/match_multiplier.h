// Match multiplier: the way hats raise a match's multiplier. A multiplier that an effect has
// fixed takes nothing, and a hat whose every raise fell on fixed multipliers has not acted, so
// the raises say whether they changed anything.
#pragma once

#include <initializer_list>
#include <string>

class MatchData;

// The match's multiplier + `add`, booked under `source_key`; whether it changed (not when the
// multiplier is fixed, or `add` is 0).
bool match_multiplier_raise(MatchData& match_data, int add, const std::string& source_key);

// The match's multiplier + 1 for each of its cards that has one of `types`, booked under
// `source_key`; whether it changed.
bool match_multiplier_add_per_card(MatchData& match_data, std::initializer_list<const char*> types,
                                   const std::string& source_key);
