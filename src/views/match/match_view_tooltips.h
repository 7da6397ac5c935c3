// The tooltip boxes of a scored match: what its cards, paints and keywords are, then one box
// of the modifiers that made its coins and its multiplier.
#pragma once

#include <vector>

#include "engine/io/json.h"

class MatchData;

// `cards_per_match`: the run's set size, by which a record still waiting for its cards
// multiplies each promised bonus.
std::vector<engine::Json> match_view_tooltips_data(const MatchData& match_data,
                                                   int cards_per_match);
