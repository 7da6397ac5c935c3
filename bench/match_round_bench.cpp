// What a whole round of the match room costs headless: the seeded bot plays one round from the
// start to the end of its scoring count, every frame a step of the scheduler, at the
// desktop's frame (1/60 s) and at a slow frame of 0.5 s. Each iteration is a new round of a new
// run of the cat, so the deal, the bot's choices and the hooks differ from one to the next.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench_rules.h"
#include "rules/run/player_run.h"

namespace {

// One bot round per iteration; the argument is the frame rate (60: 1/60 s frames, 2: 0.5 s).
void BM_MatchRoundBot(benchmark::State& state) {
  RulesServices& rules = bench::bench_rules().rules();
  const double delta = 1.0 / static_cast<double>(state.range(0));
  std::uint64_t seed = 1;
  long frames = 0;
  for (auto _ : state) {
    PlayerRun& run = rules.run();
    run.game_new("orange");
    run.rng.set_seed(seed);
    const bench::BotRound round = bench::bot_round_play(rules, seed, delta);
    if (round.frames < 0) {
      state.SkipWithError("a round did not end");
      return;
    }
    frames += round.frames;
    benchmark::DoNotOptimize(round.money);
    ++seed;
  }
  state.counters["frames_per_round"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MatchRoundBot)->Arg(60)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
