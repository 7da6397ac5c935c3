// RandomNumberGenerator: a small, portable PCG32 generator with a settable 64-bit seed and state.
//
// The same seed and state give the same numbers on every platform and build. To resume a
// generator, set its seed first, then its state (setting the seed resets the state).
#pragma once

#include <cstdint>

namespace engine {

class RandomNumberGenerator {
 public:
  RandomNumberGenerator();  // seeded unpredictably

  void set_seed(std::uint64_t seed);
  std::uint64_t get_seed() const { return seed_; }
  void set_state(std::uint64_t state) { state_ = state; }
  std::uint64_t get_state() const { return state_; }
  void randomize();  // a new unpredictable seed

  std::uint32_t randi();                                         // 32 random bits
  std::int64_t randi_range(std::int64_t from, std::int64_t to);  // both bounds included, any order
  double randf();                                                // in [0, 1)
  double randf_range(double from, double to);                    // in [from, to)

 private:
  std::uint64_t bounded(std::uint64_t bound);  // uniform in [0, bound), bound > 0

  std::uint64_t seed_ = 0;
  std::uint64_t state_ = 0;
};

// A 32-bit integer hash (a fixed avalanche mix) for deriving seeds from draws.
std::uint32_t hash32(std::uint32_t value);

// The generator for looks that are never saved (wobbles, particle spreads, idle blinks).
RandomNumberGenerator& global_rng();

}  // namespace engine
