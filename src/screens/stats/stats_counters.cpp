/*
 * Turns one bucket of statistics into display rows by walking a fixed table, whose order is the
 * order of the result. A missing or non-numeric statistic still yields a row, with the value 0.
 */
#include "screens/stats/stats_counters.h"

#include "engine/io/json.h"
#include "rules/content/dict_reader.h"
#include "rules/text/rich_text.h"

const std::array<StatsCounterRow, 8>& stats_counter_rows() {
  // Built on the first call, so the RichText icons are not read during the start-up of globals,
  // whose order across source files is not fixed.
  static const std::array<StatsCounterRow, 8> rows{{
      {"Wins", "wins", "STATS_WINS", ""},
      {"Runs", "runs", "STATS_RUNS", ""},
      {"BestTurn", "best_turn", "STATS_BEST_TURN", RichText::coin_icon},
      {"BestRound", "best_round", "STATS_BEST_ROUND", RichText::coin_icon},
      {"LongestStreak", "longest_streak", "STATS_LONGEST_STREAK",
       RichText::get_icon("streak", "1em")},
      {"MoneyEarned", "money_earned", "STATS_MONEY_EARNED", RichText::coin_icon},
      {"MoneySpent", "cat_snack_spent", "STATS_MONEY_SPENT", RichText::snack_icon},
      {"MostShopSpent", "most_shop_spent", "STATS_MOST_SHOP_SPENT", RichText::snack_icon},
  }};
  return rows;
}

std::int64_t stats_int(const engine::Json& bucket, const std::string& stat_key) {
  if (!bucket.is_object()) return 0;
  auto found = bucket.find(stat_key);
  if (found == bucket.end() || !found->is_number()) return 0;
  return json_number_to_int(*found);
}

std::vector<StatsCounter> stats_counters(const engine::Json& bucket) {
  std::vector<StatsCounter> counters;
  for (const StatsCounterRow& row : stats_counter_rows()) {
    const std::int64_t value = stats_int(bucket, row.stat_key);
    // The icon follows without a space: 12 wins give "12", 12 coins "12" and the coin's markup.
    counters.push_back({row.row, value, std::to_string(value) + row.icon});
  }
  return counters;
}
