// What a whole round of the match room costs headless: the seeded bot plays one round from the
// start to the end of its scoring count, every frame a step of the scheduler, at the
// desktop's frame (1/60 s) and at a slow frame of 0.5 s. Each iteration is a new round of a new
// run of the cat, so the deal, the bot's choices and the hooks differ from one to the next.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "bench_bot_round.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/scene/scene_tree.h"
#include "rules/core/timings.h"
#include "rules/match/match_bot.h"
#include "rules/match/match_game.h"
#include "rules/platform/platform.h"
#include "rules/profile/player_profile.h"
#include "rules/run/player_run.h"
#include "rules/services/rules_services.h"

namespace {

// The rules services in a throwaway user data folder, made once for every benchmark.
class BenchRules {
 public:
  BenchRules() {
    engine::log_sink_set([](engine::LogLevel, std::string_view) {});
    std::string pattern =
        (std::filesystem::temp_directory_path() / "verlomi-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) {
      folder_ = pattern + "/";
      engine::user_data_dir_set(folder_);
    }
    Timings::animation_speed_update();
    rules_ = std::make_unique<RulesServices>(
        RulesSetup{&tree_, platform_setup_default(), [](float, float) {}, nullptr, "en"});
  }
  ~BenchRules() {
    rules_.reset();
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  BenchRules(const BenchRules&) = delete;
  BenchRules& operator=(const BenchRules&) = delete;

  RulesServices& rules() { return *rules_; }

 private:
  std::string folder_;
  engine::SceneTree tree_;
  std::unique_ptr<RulesServices> rules_;
};

BenchRules& bench_rules() {
  static BenchRules rules;
  return rules;
}

// One bot round per iteration; the argument is the frame rate (60: 1/60 s frames, 2: 0.5 s).
void BM_MatchRoundBot(benchmark::State& state) {
  RulesServices& rules = bench_rules().rules();
  const double delta = 1.0 / static_cast<double>(state.range(0));
  std::uint64_t seed = 1;
  long frames = 0;
  for (auto _ : state) {
    Money total_money = 0;
    const long played = bench::bot_round_play(rules, seed, delta, &total_money);
    if (played < 0) {
      state.SkipWithError("a round did not end");
      return;
    }
    frames += played;
    benchmark::DoNotOptimize(total_money);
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
