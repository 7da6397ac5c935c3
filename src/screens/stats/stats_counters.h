// The eight counters of a statistics page, each a whole number followed by its icon.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/json_fwd.h"

struct StatsCounterRow {
  const char* row;          // the row's name in the panel
  const char* stat_key;     // the statistic it shows
  const char* caption_key;  // the row's caption
  std::string icon;         // markup after the number ("" for none)
};

// Wins, Runs, BestTurn, BestRound, LongestStreak, MoneyEarned, MoneySpent, MostShopSpent.
const std::array<StatsCounterRow, 8>& stats_counter_rows();

struct StatsCounter {
  std::string row;
  std::int64_t value = 0;
  std::string text;  // the value in decimal, then the icon
  bool operator==(const StatsCounter&) const = default;
};

// A bucket's statistic as an integer: 0 when absent or not a number.
std::int64_t stats_int(const engine::Json& bucket, const std::string& stat_key);

// Every counter of a bucket, in row order.
std::vector<StatsCounter> stats_counters(const engine::Json& bucket);
