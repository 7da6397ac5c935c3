// What a whole round of the match room costs headless with a full stack of hats: the seeded
// bot plays one round, from the deal to the end of its scoring count, of a run wearing 16 hats
// of every kind (deals, matches, summoned cards, turns, round ends and cleanups) over a deck of
// 16 sets drawn from the registry, with turns enough to clear it, so that both deal waves come
// and most hats find work. Each iteration is a new run with its own seed; the argument is the
// frame rate (60: 1/60 s frames, 2: 0.5 s frames).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench_bot_rounds.h"
#include "bench_rules.h"
#include "engine/core/random.h"
#include "rules/content/card_data.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/run/player_run.h"

namespace {

constexpr int DECK_SETS = 16;
// Turns enough for the bot to clear both waves on most seeds, so the end hats see a full round.
constexpr int TURNS = 40;

// Hats of every moment of a round, each one that acts on most rounds.
const std::vector<std::string> kHats = {"h002", "h006", "h008", "h010", "h014", "h015",
                                        "h021", "h025", "h029", "h043", "h055", "h059",
                                        "h071", "h089", "h096", "h101"};

std::vector<std::string> playable_card_keys() {
  std::vector<std::string> keys;
  for (const auto& entry : game_data().card_defs) {
    if (entry.prototype && !entry.prototype->out_of_play) keys.push_back(entry.key);
  }
  return keys;
}

// A new run of the orange cat over 16 sets of the seed's keys, wearing the 16 hats.
PlayerRun& run_new(const std::vector<std::string>& card_keys, std::uint64_t seed) {
  PlayerRun& run = bench::bench_rules().rules().run();
  run.game_new("orange");
  run.rng.set_seed(seed);
  run.turns = TURNS;
  run.deck.clear();
  run.hats.clear();
  engine::RandomNumberGenerator draw;
  draw.set_seed(seed);
  for (int set = 0; set < DECK_SETS; ++set) {
    const std::string& key = card_keys[static_cast<std::size_t>(
        draw.randi_range(0, static_cast<std::int64_t>(card_keys.size()) - 1))];
    for (int k = 0; k < run.cards_per_match; ++k) run.deck.push_back(CardData::from_key(key));
  }
  for (const std::string& key : kHats) run.hat_add(HatData::from_key(key));
  return run;
}

void BM_HatRoundBot(benchmark::State& state) {
  bench::bench_rules();  // the registry is loaded with the rules services
  const std::vector<std::string> card_keys = playable_card_keys();
  if (card_keys.empty()) {
    state.SkipWithError("no cards in the registry");
    return;
  }
  bench::bot_rounds_measure(state, 1.0 / static_cast<double>(state.range(0)),
                            [&card_keys](std::uint64_t seed) { run_new(card_keys, seed); });
}
BENCHMARK(BM_HatRoundBot)->Arg(60)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
