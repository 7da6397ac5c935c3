// One benchmark loop over bot rounds: each iteration sets up a new run with its own seed
// (`run_setup`), has the seeded bot play its round at frames of `delta`, and counts the frames
// and matches per round. A round that does not end stops the benchmark with an error.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>

#include "bench_rules.h"

namespace bench {

inline void bot_rounds_measure(benchmark::State& state, double delta,
                               const std::function<void(std::uint64_t seed)>& run_setup) {
  std::uint64_t seed = 1;
  long frames = 0;
  long matches = 0;
  for (auto _ : state) {
    run_setup(seed);
    const BotRound round = bot_round_play(bench_rules().rules(), seed, delta);
    if (round.frames < 0) {
      state.SkipWithError("a round did not end");
      return;
    }
    frames += round.frames;
    matches += round.matches;
    benchmark::DoNotOptimize(round.money);
    ++seed;
  }
  state.counters["frames_per_round"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["matches_per_round"] =
      benchmark::Counter(static_cast<double>(matches), benchmark::Counter::kAvgIterations);
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}

}  // namespace bench
