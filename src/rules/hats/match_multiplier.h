// Match multiplier: the way hats raise a match's multiplier for the cards it holds.
#pragma once

#include <initializer_list>
#include <string>

class MatchData;

// The match's multiplier + 1 for each of its cards that has one of `types`, booked under
// `source_key`; whether any card counted.
bool match_multiplier_add_per_card(MatchData& match_data, std::initializer_list<const char*> types,
                                   const std::string& source_key);
