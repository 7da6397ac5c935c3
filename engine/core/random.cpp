#include "engine/core/random.h"

#include <chrono>
#include <random>

namespace engine {

namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;  // odd: full period

std::uint64_t unpredictable_seed() {
  std::random_device device;
  const auto now = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  return (static_cast<std::uint64_t>(device()) << 32 ^ device()) ^ now;
}

}  // namespace

RandomNumberGenerator::RandomNumberGenerator() {
  set_seed(unpredictable_seed());
}

void RandomNumberGenerator::set_seed(std::uint64_t seed) {
  seed_ = seed;
  // The PCG reference seeding: step once, add the seed, step again.
  state_ = 0;
  randi();
  state_ += seed;
  randi();
}

void RandomNumberGenerator::randomize() {
  set_seed(unpredictable_seed());
}

std::uint32_t RandomNumberGenerator::randi() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<std::uint32_t>(old >> 59u);
  return (xorshifted >> rotation) | (xorshifted << ((32u - rotation) & 31u));
}

std::uint64_t RandomNumberGenerator::bounded(std::uint64_t bound) {
  if (bound <= 0xFFFFFFFFULL) {
    // Rejection keeps every value equally likely.
    const auto bound32 = static_cast<std::uint32_t>(bound);
    const std::uint32_t threshold = (0u - bound32) % bound32;
    while (true) {
      const std::uint32_t r = randi();
      if (r >= threshold) return r % bound32;
    }
  }
  const std::uint64_t threshold = (0ULL - bound) % bound;
  while (true) {
    const std::uint64_t r = static_cast<std::uint64_t>(randi()) << 32 | randi();
    if (r >= threshold) return r % bound;
  }
}

std::int64_t RandomNumberGenerator::randi_range(std::int64_t from, std::int64_t to) {
  if (from > to) std::swap(from, to);
  const std::uint64_t span = static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from);
  if (span == 0xFFFFFFFFFFFFFFFFULL) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(randi()) << 32 | randi());
  }
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(from) + bounded(span + 1));
}

double RandomNumberGenerator::randf() {
  return static_cast<double>(randi()) / 4294967296.0;
}

double RandomNumberGenerator::randf_range(double from, double to) {
  return from + (to - from) * randf();
}

std::uint32_t hash32(std::uint32_t value) {
  // A well-mixed 32-bit finaliser: every input bit flips about half the output bits.
  value ^= value >> 16;
  value *= 0x7feb352dU;
  value ^= value >> 15;
  value *= 0x846ca68bU;
  value ^= value >> 16;
  return value;
}

RandomNumberGenerator& global_rng() {
  static RandomNumberGenerator generator;
  return generator;
}

}  // namespace engine
