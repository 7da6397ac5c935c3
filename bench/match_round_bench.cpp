// What a whole round of the match room costs headless: the seeded bot plays one round from the
// start to the end of its scoring count, every frame a step of the scheduler, at the
// desktop's frame (1/60 s) and at a slow frame of 0.5 s. Each iteration is a new round of a new
// run of the cat, so the deal, the bot's choices and the hooks differ from one to the next.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench_bot_rounds.h"
#include "bench_rules.h"
#include "rules/run/player_run.h"

namespace {

// One bot round per iteration; the argument is the frame rate (60: 1/60 s frames, 2: 0.5 s).
void BM_MatchRoundBot(benchmark::State& state) {
  bench::bot_rounds_measure(state, 1.0 / static_cast<double>(state.range(0)),
                            [](std::uint64_t seed) {
                              PlayerRun& run = bench::bench_rules().rules().run();
                              run.game_new("orange");
                              run.rng.set_seed(seed);
                            });
}
BENCHMARK(BM_MatchRoundBot)->Arg(60)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
