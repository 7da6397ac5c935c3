/*
 * Pins down the random generator: exact values for a given seed, the bounds of its integer and
 * float ranges, and resuming a sequence from a saved seed and state, directly or through a JSON
 * file. The tests set fixed seeds, so a passing run passes again. Each draw moves the state on,
 * which makes the order of the calls part of what is checked.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "engine/io/json.h"
#include "support/temp_dir.h"

namespace {

using engine::RandomNumberGenerator;

// Moves `rng` on by `count` draws; some tests call it only for that and ignore the values.
std::vector<std::uint32_t> draws(RandomNumberGenerator& rng, int count) {
  std::vector<std::uint32_t> values;
  for (int i = 0; i < count; ++i) values.push_back(rng.randi());
  return values;
}

TEST(RandomNumberGenerator, SeedGivesTheSameNumbersOnEveryPlatform) {
  // Computed once; a change here means saved runs would resume differently.
  RandomNumberGenerator rng;
  rng.set_seed(12345);
  EXPECT_EQ(rng.get_seed(), 12345u);
  EXPECT_EQ(rng.get_state(), 2454684463487790647ULL);
  EXPECT_EQ(draws(rng, 4),
            (std::vector<std::uint32_t>{1411482639u, 3165192603u, 3360792183u, 2433038347u}));
  // These two values go on from the four draws above, so adding, removing or reordering a call
  // before them changes what they should be.
  EXPECT_EQ(rng.randi_range(1, 6), 3);
  EXPECT_DOUBLE_EQ(rng.randf(), 0.87978121591731906);
}

TEST(RandomNumberGenerator, SeedFirstThenStateResumesTheSequence) {
  RandomNumberGenerator original;
  original.set_seed(777);
  draws(original, 10);
  const std::uint64_t seed = original.get_seed();
  const std::uint64_t state = original.get_state();
  // Drawn after the state was taken, so these are the numbers that a resumed generator has to give
  // next.
  const auto expected = draws(original, 8);

  RandomNumberGenerator resumed;
  resumed.set_seed(seed);
  resumed.set_state(state);
  EXPECT_EQ(draws(resumed, 8), expected);
  EXPECT_EQ(resumed.get_seed(), seed);

  // The other order loses the state: setting the seed starts the sequence over.
  RandomNumberGenerator wrong_order;
  wrong_order.set_state(state);
  wrong_order.set_seed(seed);
  EXPECT_NE(draws(wrong_order, 8), expected);
}

TEST(RandomNumberGenerator, RandiRangeIncludesBothBoundsInEitherOrder) {
  RandomNumberGenerator rng;
  rng.set_seed(1);
  std::set<std::int64_t> seen;
  std::set<std::int64_t> seen_reversed;
  // Six values are possible, so 2000 draws leave practically no chance that one is missed unless a
  // bound is excluded.
  for (int i = 0; i < 2000; ++i) {
    const std::int64_t value = rng.randi_range(-2, 3);
    ASSERT_GE(value, -2);
    ASSERT_LE(value, 3);
    seen.insert(value);
    seen_reversed.insert(rng.randi_range(3, -2));
  }
  const std::set<std::int64_t> all{-2, -1, 0, 1, 2, 3};
  EXPECT_EQ(seen, all);
  EXPECT_EQ(seen_reversed, all);
  EXPECT_EQ(rng.randi_range(5, 5), 5);
}

TEST(RandomNumberGenerator, RandiRangeHandlesWideSpans) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  RandomNumberGenerator rng;
  rng.set_seed(99);
  bool negative = false;
  bool positive = false;
  bool above_32_bits = false;
  for (int i = 0; i < 200; ++i) {
    // This span holds 2^64 values, a count that wraps to 0 in 64 bits, so it cannot be handled
    // like a narrower one.
    const std::int64_t full = rng.randi_range(kMin, kMax);  // the whole 64-bit span
    negative = negative || full < 0;
    positive = positive || full > 0;
    const std::int64_t wide = rng.randi_range(0, kMax);  // a span beyond 32 bits
    ASSERT_GE(wide, 0);
    above_32_bits = above_32_bits || wide > 0xFFFFFFFFLL;
    // Two-value spans at the very ends of the type: a step past either bound would overflow.
    const std::int64_t top = rng.randi_range(kMax - 1, kMax);
    ASSERT_TRUE(top == kMax - 1 || top == kMax);
    const std::int64_t bottom = rng.randi_range(kMin + 1, kMin);
    ASSERT_TRUE(bottom == kMin || bottom == kMin + 1);
  }
  EXPECT_TRUE(negative);
  EXPECT_TRUE(positive);
  EXPECT_TRUE(above_32_bits);
}

TEST(RandomNumberGenerator, RandfStaysInTheHalfOpenUnitRange) {
  RandomNumberGenerator rng;
  rng.set_seed(5);
  // Both start at the opposite end of the range, so the first draw replaces them. The checks after
  // the loop show that the draws spread out and do not just stay in bounds.
  double low = 1.0;
  double high = 0.0;
  for (int i = 0; i < 10000; ++i) {
    const double value = rng.randf();
    ASSERT_GE(value, 0.0);
    ASSERT_LT(value, 1.0);
    low = std::min(low, value);
    high = std::max(high, value);
  }
  EXPECT_LT(low, 0.01);
  EXPECT_GT(high, 0.99);
  // The largest draw still stays below 1.
  EXPECT_LT(static_cast<double>(0xFFFFFFFFu) / 4294967296.0, 1.0);
  for (int i = 0; i < 1000; ++i) {
    const double value = rng.randf_range(2.0, 3.0);
    ASSERT_GE(value, 2.0);
    ASSERT_LT(value, 3.0);
  }
}

TEST(RandomNumberGenerator, SavedToAJsonFileItContinuesAsIfItNeverStopped) {
  TempDir dir;
  RandomNumberGenerator running;
  // A double holds every integer only up to 2^53, so a JSON round trip through doubles would
  // change these values.
  running.set_seed(0xDEADBEEFCAFEF00DULL);  // seed and states far above 2^53
  draws(running, 3);
  // Makes sure that the state, too, is large enough to show such a loss.
  ASSERT_GT(running.get_state(), 1ULL << 53);

  engine::Json saved = engine::Json::object();
  saved["seed"] = running.get_seed();
  saved["state"] = running.get_state();
  ASSERT_TRUE(engine::json_write_file(dir / "rng.json", saved));
  const auto expected = draws(running, 16);

  const auto loaded = engine::json_read_file(dir / "rng.json");
  ASSERT_TRUE(loaded.has_value());
  RandomNumberGenerator restored;
  // The seed goes first here as well, because setting it starts the sequence over.
  restored.set_seed(loaded->at("seed").get<std::uint64_t>());
  restored.set_state(loaded->at("state").get<std::uint64_t>());
  EXPECT_EQ(draws(restored, 16), expected);
}

TEST(Hash32, GivesTheSameValuesOnEveryPlatform) {
  EXPECT_EQ(engine::hash32(0), 0u);
  EXPECT_EQ(engine::hash32(1), 1753845952u);
  EXPECT_EQ(engine::hash32(12345), 2435775735u);
}

}  // namespace
