// Random picks among candidates that may be none.
//
// A pick among k candidates takes the one whose index is a random whole number from 0 to
// k - 1, both included, from the named generator. With no candidates nothing is picked and
// the generator is not drawn, so an empty list leaves later draws as they were.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/random.h"

inline std::optional<std::size_t> random_pick_index(std::size_t count,
                                                    engine::RandomNumberGenerator& rng) {
  if (count == 0) return std::nullopt;
  return static_cast<std::size_t>(rng.randi_range(0, static_cast<std::int64_t>(count) - 1));
}

// The picked entry, or a default one (none for a list of cards) when the list is empty.
template <class T>
T random_pick(const std::vector<T>& list, engine::RandomNumberGenerator& rng) {
  const auto index = random_pick_index(list.size(), rng);
  return index ? list[*index] : T{};
}
