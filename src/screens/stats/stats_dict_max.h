// The favourite of a count map from the profile's statistics ("card_matches", "hats_stacked",
// ...): the key with the largest count.
#pragma once

#include <string>

#include "engine/io/json_fwd.h"

// The key with the largest count above 0, the first met on a tie; "" when `dict` is not a map
// or no count is above 0. Values that are not numbers are skipped; a count is read as an
// integer.
std::string dict_get_max(const engine::Json& dict);
