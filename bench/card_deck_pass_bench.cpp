// What a headless round costs when every card of a 64-card deck answers every match: the
// cards that look at each match made (the salt shaker's buff, the goat, the outfit, the
// cottage, the sun hat, the department store and the cat) in pairs, played by the seeded bot
// from the start to the end of the scoring count at the desktop's frame. Each iteration is a
// new round with the same deck, so the deal and the bot's choices differ from one to the next.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "bench_user_data.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/scene/scene_tree.h"
#include "rules/content/card_data.h"
#include "rules/core/timings.h"
#include "rules/match/match_bot.h"
#include "rules/match/match_game.h"
#include "rules/platform/platform.h"
#include "rules/profile/player_profile.h"
#include "rules/run/player_run.h"
#include "rules/services/rules_services.h"

namespace {

constexpr long MAX_FRAMES = 2000000;
constexpr int DECK_SIZE = 64;
constexpr int TURNS = 200;  // enough for the bot to match the whole deck

const std::vector<std::string> deck_pass_keys = {"c032", "c047", "c048", "c049", "c050",
                                                 "c056", "c107", "c133", "c137"};

// The rules services in a throwaway user data folder, removed at the end.
struct DeckPassRules {
  DeckPassRules() : folder(bench::user_data_dir_make()) {
    engine::log_sink_set([](engine::LogLevel, std::string_view) {});
    if (!folder.empty()) engine::user_data_dir_set(folder);
    Timings::animation_speed_update();
    rules = std::make_unique<RulesServices>(
        RulesSetup{&tree, platform_setup_default(), [](float, float) {}, nullptr, "en"});
  }
  ~DeckPassRules() {
    rules.reset();
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
  }

  std::string folder;
  engine::SceneTree tree;
  std::unique_ptr<RulesServices> rules;
};

// A new run whose deck is 32 pairs of the deck-pass cards, in turn.
void deck_pass_run(PlayerRun& run, std::uint64_t seed) {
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
}

void BM_DeckPassRound(benchmark::State& state) {
  static DeckPassRules setup;
  RulesServices& rules = *setup.rules;
  std::uint64_t seed = 1;
  long frames = 0;
  long matches = 0;
  for (auto _ : state) {
    PlayerRun& run = rules.run();
    deck_pass_run(run, seed);
    RoundEndLooks looks;
    MatchGame room(MatchGameServices{&run, &rules.profile(), nullptr, nullptr}, &looks);
    room.rng_board.set_seed(seed);
    MatchBot bot(seed);
    room.game_start();
    const long played = match_bot_play(room, bot, looks, 1.0 / 60.0, MAX_FRAMES);
    if (played < 0) {
      state.SkipWithError("a round did not end");
      return;
    }
    frames += played;
    matches += room.match_number;
    benchmark::DoNotOptimize(room.total_money);
    ++seed;
  }
  state.counters["frames_per_round"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["matches_per_round"] =
      benchmark::Counter(static_cast<double>(matches), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DeckPassRound)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
