// What a headless round costs when every card of a 64-card deck answers every match: the
// cards that look at each match made (the salt shaker's buff, the goat, the outfit, the
// cottage, the sun hat, the department store and the cat) in pairs, played by the seeded bot
// from the start to the end of the scoring count at the desktop's frame. Each iteration is a
// new round with the same deck, so the deal and the bot's choices differ from one to the next.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench_bot_rounds.h"
#include "bench_rules.h"
#include "rules/content/card_data.h"
#include "rules/run/player_run.h"

namespace {

constexpr int DECK_SIZE = 64;
constexpr int TURNS = 200;  // enough for the bot to match the whole deck

const std::vector<std::string> deck_pass_keys = {"c032", "c047", "c048", "c049", "c050",
                                                 "c056", "c107", "c133", "c137"};

// A new run whose deck is 32 pairs of the deck-pass cards, in turn.
PlayerRun& deck_pass_run(std::uint64_t seed) {
  PlayerRun& run = bench::bench_rules().rules().run();
  run.game_new("orange");
  run.rng.set_seed(seed);
  run.turns = TURNS;
  run.deck.clear();
  run.hats.clear();
  for (int k = 0; k < DECK_SIZE; ++k) {
    const std::string& key =
        deck_pass_keys[static_cast<std::size_t>(k / 2) % deck_pass_keys.size()];
    run.deck.push_back(CardData::from_key(key));
  }
  return run;
}

void BM_DeckPassRound(benchmark::State& state) {
  bench::bot_rounds_measure(state, 1.0 / 60.0, [](std::uint64_t seed) { deck_pass_run(seed); });
}
BENCHMARK(BM_DeckPassRound)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
