// The rules services for the benchmarks that play rounds headless, over a throwaway user data
// folder made once for the program, and one round of the match room played by the seeded bot.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "bench_user_data.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/scene/scene_tree.h"
#include "rules/core/money.h"
#include "rules/core/timings.h"
#include "rules/match/match_bot.h"
#include "rules/match/match_game.h"
#include "rules/platform/platform.h"
#include "rules/profile/player_profile.h"
#include "rules/run/player_run.h"
#include "rules/services/rules_services.h"

namespace bench {

class BenchRules {
 public:
  BenchRules() : folder_(user_data_dir_make()) {
    engine::log_sink_set([](engine::LogLevel, std::string_view) {});
    if (!folder_.empty()) engine::user_data_dir_set(folder_);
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

inline BenchRules& bench_rules() {
  static BenchRules rules;
  return rules;
}

struct BotRound {
  long frames = -1;  // -1: the round did not end within the frames allowed
  int matches = 0;
  Money money = 0;
};

inline constexpr long kBotRoundMaxFrames = 400000;

// The round of the run the caller set up in `rules`, from its start to the end of its scoring
// count at frames of `delta`, the board's generator and the bot seeded with `seed`.
inline BotRound bot_round_play(RulesServices& rules, std::uint64_t seed, double delta) {
  RoundEndLooks looks;
  MatchGame room(MatchGameServices{&rules.run(), &rules.profile(), nullptr, nullptr}, &looks);
  room.rng_board.set_seed(seed);
  MatchBot bot(seed);
  room.game_start();
  return {match_bot_play(room, bot, looks, delta, kBotRoundMaxFrames), room.match_number,
          room.total_money};
}

}  // namespace bench
