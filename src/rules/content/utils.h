// Utils: the game's stateless helpers for random draws, sets of cards, prices, rarity colours
// and board geometry.
//
// Random choices that must come out the same after a save and a resume take an explicit
// generator and consume its numbers in a fixed order: the same generator state gives the
// same result. Helpers over sets of cards use the run's set size.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "rules/content/card_list.h"
#include "rules/content/content_enums.h"
#include "rules/core/money.h"

struct Utils {
  // --- Random draws ---
  // A key drawn with probability proportional to its weight; with all weights 0 the first or
  // the last key, each with equal chance; "" for an empty list. With `remove`, the chosen key
  // and its weight leave both lists (not when the draw passed the end).
  static std::string rng_get_key_with_weight(std::vector<std::string>& keys,
                                             std::vector<int>& weights,
                                             engine::RandomNumberGenerator& rng,
                                             bool remove = false);
  // n integers, each about an even random share, that add up to `sum` exactly.
  static std::vector<Money> rng_randi_sum(int n, Money sum, engine::RandomNumberGenerator& rng);
  // A new generator seeded from one draw of `rng` (which advances by exactly that draw).
  static engine::RandomNumberGenerator rng_new(engine::RandomNumberGenerator& rng);

  // --- Lists ---
  template <class T>
  static void array_swap(std::vector<T>& list, std::size_t i, std::size_t j) {
    std::swap(list[i], list[j]);
  }
  // Front to back, one draw per position but the last.
  template <class T>
  static void array_shuffle_rng(std::vector<T>& list, engine::RandomNumberGenerator& rng) {
    shuffle_range(list, 0, list.size(), rng);
  }
  // The entry at i, with i clamped into the list (tables by level); a default for an empty one.
  template <class T>
  static T array_get_clamped(const std::vector<T>& list, std::int64_t i) {
    if (list.empty()) return T{};
    return list[static_cast<std::size_t>(
        std::clamp<std::int64_t>(i, 0, static_cast<std::int64_t>(list.size()) - 1))];
  }

  // --- Sets of cards (the run's set size) ---
  // Leaves the list made only of whole sets of equal keys, in random order.
  static void card_data_shuffle_in_sets(CardList& cards, engine::RandomNumberGenerator& rng);
  // Leaves exactly one set of one key, chosen at random, or empties the list when none exists.
  static void card_data_find_random_set(CardList& cards, engine::RandomNumberGenerator& rng);

  // --- Prices, colours and the board ---
  // The lowest and highest price of a hat offer at a level, from a base price of the run's
  // cat (the default cat's tables when no run is loaded).
  static std::pair<Money, Money> hat_price_calc(int level, Money base);
  static engine::Color rarity_to_color(Rarity rarity);
  // Orthogonal neighbours among the 16 slots; diagonals and slots off the board are not.
  static bool board_is_adjacent(int i, int j);

  // --- Texts ---
  // The text with its first "%s" or "%d" replaced by `value`.
  static std::string placeholder_fill(const std::string& text, const std::string& value);

 private:
  // The shuffle walk over [begin, end) of a list.
  template <class T>
  static void shuffle_range(std::vector<T>& list, std::size_t begin, std::size_t end,
                            engine::RandomNumberGenerator& rng) {
    if (end - begin < 2) return;
    for (std::size_t i = begin; i + 1 < end; ++i) {
      const auto j = static_cast<std::size_t>(
          rng.randi_range(static_cast<std::int64_t>(i), static_cast<std::int64_t>(end) - 1));
      if (j != i) std::swap(list[i], list[j]);
    }
  }
};
