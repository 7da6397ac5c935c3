// The pages of the statistics panel: all cats together ("TOTAL") first, then one page per cat,
// and the bucket of statistics each page shows.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/io/json_fwd.h"

class ProfileStats;

// "TOTAL" followed by the cat keys in the registry's order.
std::vector<std::string> stats_page_keys(const std::vector<std::string>& cat_keys);

// The translation key of a page's title: "STATS_TOTAL", else "cat_" + the cat key.
std::string stats_title_key(const std::string& page_key);

// The page index after paging forward (backward) from `index` among `count` pages: the same
// index on the last (first) page.
std::size_t stats_page_next(std::size_t index, std::size_t count);
std::size_t stats_page_prev(std::size_t index);

// The bucket of a page key, or an empty object when the profile has none (or a damaged one).
const engine::Json& stats_bucket(const ProfileStats& stats, const std::string& page_key);
