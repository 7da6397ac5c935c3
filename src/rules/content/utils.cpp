/*
 * Implements the draws, card-set operations, price curve, colours, board test and text filling
 * that the rules share. No results are kept between calls: random helpers advance the caller's
 * generator, and the set helpers rearrange and shorten the caller's list in place. The set size
 * and the cat's price tables are read from the current run at each call. Adding, dropping or
 * reordering a draw changes what a given generator state produces.
 */
#include "rules/content/utils.h"

#include <cmath>

#include "rules/content/card_data.h"
#include "rules/content/cat_data.h"
#include "rules/content/content_services.h"

namespace {

// A colour written as 0xrrggbbaa.
engine::Color rgba(std::uint32_t value) {
  // Each cast keeps the low eight bits of its shift: 0x6b7eb3ff gives 6b, 7e, b3 and an alpha of
  // ff.
  return engine::Color::from_rgba8(
      static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
      static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value));
}

int set_size() {
  // At least 1, because card_data_shuffle_in_sets divides by it and takes remainders.
  return std::max(1, content_run().cards_per_match());
}

}  // namespace

std::string Utils::rng_get_key_with_weight(std::vector<std::string>& keys,
                                           std::vector<int>& weights,
                                           engine::RandomNumberGenerator& rng, bool remove) {
  std::int64_t total = 0;
  for (std::size_t i = 0; i < keys.size() && i < weights.size(); ++i) total += weights[i];
  // The draw comes before the test for an empty list, so an empty list uses the generator too.
  // With a total of 0, a roll of 0 stops at the first key and a roll of 1 falls through to the
  // last.
  const std::int64_t roll = total > 0 ? rng.randi_range(1, total) : rng.randi_range(0, 1);
  if (keys.empty()) return "";
  std::int64_t running = 0;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    running += i < weights.size() ? weights[i] : 0;
    // Weights 2, 3 and 5 total 10: rolls 1 to 2 choose the first key, 3 to 5 the second, 6 to 10
    // the third. A key of weight 0 does not raise the running sum, so it is passed over.
    if (running >= roll) {
      std::string chosen = keys[i];
      if (remove) {
        keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(i));
        if (i < weights.size()) weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(i));
      }
      return chosen;
    }
  }
  return keys.back();
}

std::vector<Money> Utils::rng_randi_sum(int n, Money sum, engine::RandomNumberGenerator& rng) {
  if (n <= 0) return {};
  if (n == 1) return {sum};
  std::vector<double> cuts;
  cuts.reserve(static_cast<std::size_t>(n) - 1);
  // The n - 1 random cuts divide the span from 0 to sum; once sorted, the gaps between them are
  // the parts.
  for (int i = 0; i < n - 1; ++i) cuts.push_back(rng.randf_range(0.0, static_cast<double>(sum)));
  std::sort(cuts.begin(), cuts.end());
  std::vector<Money> parts;
  parts.reserve(static_cast<std::size_t>(n));
  double previous = 0.0;
  double carried = 0.0;
  Money given = 0;
  for (double cut : cuts) {
    // The rounding error moves on to the next part instead of piling up. Sum 10 with cuts 3.4 and
    // 6.8, rounded to the nearest whole: 3 (0.4 carried), then 3.8 gives 4, and the last part is
    // 10 - 7 = 3.
    const double raw = cut - previous + carried;
    const Money part = money_round(raw);
    carried = raw - static_cast<double>(part);
    previous = cut;
    parts.push_back(part);
    given = money_add(given, part);
  }
  parts.push_back(sum - given);
  return parts;
}

engine::RandomNumberGenerator Utils::rng_new(engine::RandomNumberGenerator& rng) {
  engine::RandomNumberGenerator derived;
  // From here on the two generators are independent: draws from the derived one do not move the
  // caller's.
  derived.set_seed(engine::hash32(rng.randi()));
  return derived;
}

void Utils::card_data_shuffle_in_sets(CardList& cards, engine::RandomNumberGenerator& rng) {
  const auto s = static_cast<std::size_t>(set_size());
  if (cards.size() < s) {
    cards.clear();
    return;
  }
  std::size_t end = cards.size();  // the part of the list still in use is [0, end)
  std::size_t pos = 0;
  while (pos < end) {
    // Gather the cards of this key right after the first one.
    const std::string key = cards[pos]->key;
    std::size_t group_end = pos + 1;
    for (std::size_t i = pos + 1; i < end; ++i) {
      if (cards[i]->key == key) std::swap(cards[i], cards[group_end++]);
    }
    // Shuffled before the surplus is cut, so chance decides which cards of the key are dropped.
    shuffle_range(cards, pos, group_end, rng);
    // The surplus over whole sets leaves the part in use, one card at a time from the
    // group's end.
    const std::size_t surplus = (group_end - pos) % s;
    for (std::size_t k = 0; k < surplus; ++k) {
      std::swap(cards[group_end - 1], cards[end - 1]);
      --end;
      --group_end;
    }
    // A group smaller than a set is dropped whole; group_end is then back at pos, where the next
    // key's card has been swapped in. With sets of 2, keys A B A A B become A A B B, and the third
    // A is cut off by the resize.
    pos = group_end;
  }
  cards.resize(end);
  // Shuffle the blocks of s cards.
  const std::size_t blocks = cards.size() / s;
  for (std::size_t i = 0; i + 1 < blocks; ++i) {
    const auto j = static_cast<std::size_t>(
        rng.randi_range(static_cast<std::int64_t>(i), static_cast<std::int64_t>(blocks) - 1));
    if (j == i) continue;
    // Whole blocks trade places, so the sets stay together.
    for (std::size_t c = 0; c < s; ++c) std::swap(cards[i * s + c], cards[j * s + c]);
  }
}

void Utils::card_data_find_random_set(CardList& cards, engine::RandomNumberGenerator& rng) {
  const auto s = static_cast<std::size_t>(set_size());
  if (cards.size() < s) {
    cards.clear();
    return;
  }
  array_shuffle_rng(cards, rng);
  std::size_t part = cards.size();  // the part still to try is [0, part)
  while (part > 0) {
    const std::string key = cards[0]->key;
    std::size_t found = 1;
    // Met at once when a set is a single card; the loop below tests the count only after adding a
    // second one.
    if (found >= s) {
      cards.resize(s);
      return;
    }
    for (std::size_t i = 1; i < cards.size(); ++i) {
      if (cards[i]->key != key) continue;
      std::swap(cards[i], cards[found++]);
      if (found == s) {
        cards.resize(s);
        return;
      }
    }
    // Too few of this key: move its group to the end of the part still to try.
    for (std::size_t k = 0; k < found; ++k) std::swap(cards[k], cards[part - 1 - k]);
    // Each failed key leaves the part for good, so the loop ends. With sets of 3, A B A B B first
    // gathers two A, moves them behind the B cards and shrinks the part to 3; the next pass finds
    // three B.
    part -= std::min(found, part);
  }
  cards.clear();
}

std::pair<Money, Money> Utils::hat_price_calc(int level, Money base) {
  static const CatData default_cat;
  const ContentRun& run = content_run();
  const CatData* cat = run.loaded() && run.cat() ? run.cat() : &default_cat;
  const int difficulty = run.loaded() ? run.difficulty() : 0;

  const int last_level = static_cast<int>(cat->hat_price_level_growth.size()) - 1;
  double growth = 1.0;
  if (level <= last_level) {
    // The clamp covers levels below 0 and a difficulty table shorter than the one that set
    // last_level.
    growth = array_get_clamped(cat->hat_price_level_growth_for(difficulty), level);
  } else {
    // Beyond the tables the curve goes on from their 1000: a thousandfold every ten levels.
    static const double kSteps[] = {1, 2, 5, 10, 20, 40, 100, 200, 400, 600};
    const int d = level - last_level;
    // d is 1 on the first level past the table, giving 1000 * 2 = 2000; d = 10 gives 1000000 * 1,
    // and d = 12 gives 1000000 * 5.
    growth = std::pow(1000.0, d / 10 + 1) * kSteps[d % 10];
  }
  const double price = static_cast<double>(base) * growth;
  // The range is a tenth either side: base 100 at growth 2000 gives 180000 to 220000.
  return {money_round(price * 0.9), money_round(price * 1.1)};
}

engine::Color Utils::rarity_to_color(Rarity rarity) {
  switch (rarity) {
    case Rarity::COMMON:
      return rgba(0x6b7eb3ff);
    case Rarity::UNCOMMON:
      return rgba(0x3eb358ff);
    case Rarity::RARE:
      return rgba(0xac50e6ff);
    case Rarity::TRASH:
      return rgba(0x461f00ff);
    default:
      return rgba(0xcc1f70ff);
  }
}

// Slots count row by row, four to a row. Slots 5 and 9 share column 1 in rows 1 and 2 and are
// adjacent; 3 and 4 are not, since 3 ends row 0 and 4 starts row 1.
bool Utils::board_is_adjacent(int i, int j) {
  if (i < 0 || i > 15 || j < 0 || j > 15 || i == j) return false;
  const int row_i = i / 4;
  const int row_j = j / 4;
  const int column_i = i % 4;
  const int column_j = j % 4;
  if (row_i == row_j) return std::abs(column_i - column_j) == 1;
  if (column_i == column_j) return std::abs(row_i - row_j) == 1;
  return false;
}

std::string Utils::placeholder_fill(const std::string& text, const std::string& value) {
  std::size_t at = text.find("%s");
  const std::size_t at_d = text.find("%d");
  // The earlier mark wins. "Gain %d of %s" filled with "3" gives "Gain 3 of %s", so a second call
  // can fill the next one.
  if (at == std::string::npos || (at_d != std::string::npos && at_d < at)) at = at_d;
  if (at == std::string::npos) return text;
  return text.substr(0, at) + value + text.substr(at + 2);
}
