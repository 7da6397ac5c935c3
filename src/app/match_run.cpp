#include "app/match_run.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/scene/scene_tree.h"
#include "rules/content/card_data.h"
#include "rules/content/game_data.h"
#include "rules/core/timings.h"
#include "rules/match/match_bot.h"
#include "rules/match/match_game.h"
#include "rules/platform/platform.h"
#include "rules/profile/player_profile.h"
#include "rules/run/player_run.h"
#include "rules/services/rules_services.h"
#include "rules/settings/system_locale.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr long MAX_FRAMES = 60L * 60 * 60;  // an hour of play: a round that long is stuck

// A fresh folder under the system's temporary folder, removed with all in it at the end; the
// user data folder set before is set again.
class ThrowawayUserData {
 public:
  ThrowawayUserData() : before_(engine::user_data_dir_override()) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "verlomi-match-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    path_ = pattern + "/";
    engine::user_data_dir_set(path_);
  }
  ~ThrowawayUserData() {
    if (path_.empty()) return;
    engine::user_data_dir_set(before_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ThrowawayUserData(const ThrowawayUserData&) = delete;
  ThrowawayUserData& operator=(const ThrowawayUserData&) = delete;

  bool made() const { return !path_.empty(); }

 private:
  std::string before_;
  std::string path_;
};

MatchRunOutcome refused(std::string error) {
  MatchRunOutcome outcome;
  outcome.error = std::move(error);
  return outcome;
}

// Standard output carries the outcome line alone: the log goes to the error stream.
class LogToErrorStream {
 public:
  LogToErrorStream() {
    engine::log_sink_set([](engine::LogLevel, std::string_view line) {
      std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });
  }
  ~LogToErrorStream() { engine::log_sink_set({}); }
  LogToErrorStream(const LogToErrorStream&) = delete;
  LogToErrorStream& operator=(const LogToErrorStream&) = delete;
};

}  // namespace

MatchRunOutcome match_run_headless(const MatchOptions& options) {
  LogToErrorStream log_to_error_stream;
  ThrowawayUserData folder;
  if (!folder.made()) return refused("no temporary user data folder could be made");
  Timings::animation_speed_update();
  engine::SceneTree tree;
  RulesServices rules(
      RulesSetup{&tree, platform_setup_default(), [](float, float) {}, nullptr, system_locale()});
  if (!game_data().cat_defs.get(options.cat))
    return refused("--match expects a cat, not \"" + options.cat + "\"");
  for (const std::string& key : options.deck) {
    if (!game_data().card_defs.has(key)) return refused("--deck has no card \"" + key + "\"");
  }

  PlayerRun& run = rules.run();
  run.game_new(options.cat, options.difficulty);
  if (!options.deck.empty()) {
    run.deck.clear();
    for (const std::string& key : options.deck) run.deck.push_back(CardData::from_key(key));
  }
  if (options.price >= 0) run.hat_cost = options.price;
  run.rng.set_seed(options.seed);
  // No tutorial opens in the developer's round.
  RoundEndLooks looks;
  MatchGame room(MatchGameServices{&run, &rules.profile(), nullptr, nullptr}, &looks);
  room.rng_board.set_seed(options.seed);
  MatchBot bot(options.seed);
  room.game_start();
  const long frames = match_bot_play(room, bot, looks, FRAME, MAX_FRAMES);
  if (frames < 0) return refused("the round did not end within an hour of play");

  engine::Json line = engine::Json::object();
  line["cat"] = options.cat;
  line["seed"] = options.seed;
  line["difficulty"] = options.difficulty;
  line["victory"] = room.victory;
  line["total_money"] = room.total_money;
  line["matches"] = room.match_number;
  line["turns_used"] = room.turns_used;
  line["frames"] = frames;
  MatchRunOutcome outcome;
  outcome.played = true;
  outcome.line = line.dump();
  return outcome;
}
