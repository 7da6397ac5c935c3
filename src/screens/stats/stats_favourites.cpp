/*
 * Collects the favourites of one bucket by walking a fixed table of rows. For most rows the key
 * comes from dict_get_max over a count map; the dearest hat is stored directly as a key with its
 * price beside it. Rows that find no key are dropped, so the result can be shorter than the table.
 */
#include "screens/stats/stats_favourites.h"

#include <string_view>

#include "engine/io/json.h"
#include "rules/text/rich_text.h"
#include "screens/stats/stats_counters.h"
#include "screens/stats/stats_dict_max.h"

namespace {

constexpr const char* kExpensiveHatKey = "most_expensive_hat_key";
constexpr const char* kExpensiveHatMoney = "most_expensive_hat_money";

const engine::Json& member(const engine::Json& bucket, const char* key) {
  // A shared null stands in for anything absent; it is neither a string nor a map, so the callers'
  // own tests reject it.
  static const engine::Json none;
  if (!bucket.is_object()) return none;
  auto found = bucket.find(key);
  return found == bucket.end() ? none : *found;
}

}  // namespace

const std::array<StatsFavouriteRow, 6> kStatsFavouriteRows{{
    {"MostMatchedCard", "card_matches", "STATS_MOST_MATCHED_CARD", StatsView::CARD},
    {"MostRevealedCard", "card_reveals", "STATS_MOST_REVEALED_CARD", StatsView::CARD},
    {"MostPurchasedCard", "card_purchases", "STATS_MOST_PURCHASED_CARD", StatsView::CARD},
    {"MostPurchasedPaint", "paint_purchases", "STATS_MOST_PURCHASED_PAINT", StatsView::PAINT},
    {"FavHat", "hats_stacked", "STATS_FAV_HAT", StatsView::HAT},
    {"MostExpensiveHat", kExpensiveHatKey, "STATS_MOST_EXPENSIVE_HAT", StatsView::HAT},
}};

std::vector<StatsFavourite> stats_favourites(const engine::Json& bucket) {
  std::vector<StatsFavourite> favourites;
  for (const StatsFavouriteRow& row : kStatsFavouriteRows) {
    // Compares the characters; two const char* would compare addresses.
    if (std::string_view(row.stat_key) == kExpensiveHatKey) {
      const engine::Json& key = member(bucket, kExpensiveHatKey);
      if (!key.is_string() || key.get<std::string>().empty()) continue;
      favourites.push_back(
          {row.row, row.view, key.get<std::string>(), stats_int(bucket, kExpensiveHatMoney), true});
      continue;
    }
    const engine::Json& counts = member(bucket, row.stat_key);
    const std::string key = dict_get_max(counts);
    if (key.empty()) continue;
    // Reads the winner's count back from the same map: c1 = 2 and c2 = 5 give c2 with 5.
    favourites.push_back({row.row, row.view, key, stats_int(counts, key), false});
  }
  return favourites;
}

std::string stats_favourite_label(const StatsFavourite& favourite, const std::string& name) {
  const std::string count = std::to_string(favourite.count);
  if (favourite.price) return name + " (" + count + RichText::coin_icon + ")";
  return name + " (" + count + ")";
}
