// The favourites of a statistics page: the card, paint and hats the player met most, each
// shown with a view of its own, and the dearest hat ever won.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/json_fwd.h"

enum class StatsView { CARD, PAINT, HAT };

struct StatsFavouriteRow {
  const char* row;          // the row's name in the panel
  const char* stat_key;     // the count map it reads
  const char* caption_key;  // the row's caption
  StatsView view;
};

// MostMatchedCard, MostRevealedCard, MostPurchasedCard, MostPurchasedPaint, FavHat, and last
// MostExpensiveHat, which reads "most_expensive_hat_key" and "most_expensive_hat_money".
extern const std::array<StatsFavouriteRow, 6> kStatsFavouriteRows;

struct StatsFavourite {
  std::string row;
  StatsView view = StatsView::CARD;
  std::string key;         // the definition's key
  std::int64_t count = 0;  // its count, or for the dearest hat its price
  bool price = false;      // `count` is a price in coins
  bool operator==(const StatsFavourite&) const = default;
};

// The favourites a bucket has, in row order; rows without an entry are left out.
std::vector<StatsFavourite> stats_favourites(const engine::Json& bucket);

// The row's label: the definition's `name` and its count as "name (3)", a price as
// "name (120" + the coin icon + ")".
std::string stats_favourite_label(const StatsFavourite& favourite, const std::string& name);
