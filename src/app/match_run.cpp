#include "app/match_run.h"

#include "app/app.h"
#include "app/match_room_services.h"
#include "engine/canvas/viewport.h"
#include "engine/scene/clock.h"
#include "engine/window/window.h"
#include "media/stage/quit_watcher.h"
#include "media/stage/stage.h"
#include "rules/core/assets_folder.h"
#include "rules/settings/player_settings.h"
#include "screens/match_room/match_room.h"
#include "views/match/round_complete.h"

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

// What the round's options name must exist in the registry: an empty text when they do.
std::string options_check(const MatchOptions& options) {
  if (!game_data().cat_defs.get(options.cat))
    return "--match expects a cat, not \"" + options.cat + "\"";
  for (const std::string& key : options.deck) {
    if (!game_data().card_defs.has(key)) return "--deck has no card \"" + key + "\"";
  }
  return "";
}

// A new run of the cat with the options' deck, price and seed.
void run_setup(PlayerRun& run, const MatchOptions& options) {
  run.game_new(options.cat, options.difficulty);
  if (!options.deck.empty()) {
    run.deck.clear();
    for (const std::string& key : options.deck) run.deck.push_back(CardData::from_key(key));
  }
  if (options.price >= 0) run.hat_cost = options.price;
  run.rng.set_seed(options.seed);
}

MatchRunOutcome outcome_of(const MatchOptions& options, const MatchGame& room, long frames) {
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

// The frames of the windowed round, and the bot at its room when it plays: it acts before the
// room's frame (it comes first among the screens), and once the round is scored it presses the
// panel's buttons, which take a press only once they have faded in.
class MatchBotNode : public engine::Node {
 public:
  explicit MatchBotNode(std::uint64_t seed) : Node("MatchBot"), bot_(seed) {}
  void process(double) override {
    ++frames;
    if (!room) return;
    MatchGame& game = room->game();
    if (!game.round_ended) {
      bot_.act(game);
      return;
    }
    RoundComplete& panel = *room->parts().round_complete;
    panel.on_continue_pressed();
    panel.on_main_menu_pressed();
  }
  MatchRoom* room = nullptr;  // none: the player plays
  long frames = 0;

 private:
  MatchBot bot_;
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
  const std::string error = options_check(options);
  if (!error.empty()) return refused(error);
  PlayerRun& run = rules.run();
  run_setup(run, options);
  // No tutorial opens in the developer's round.
  RoundEndLooks looks;
  MatchGame room(MatchGameServices{&run, &rules.profile(), nullptr, nullptr}, &looks);
  room.rng_board.set_seed(options.seed);
  MatchBot bot(options.seed);
  room.game_start();
  const long frames = match_bot_play(room, bot, looks, FRAME, MAX_FRAMES);
  if (frames < 0) return refused("the round did not end within an hour of play");

  return outcome_of(options, room, frames);
}

MatchRunOutcome match_run_windowed(const MatchOptions& options, long frames,
                                   const std::atomic<bool>* quit_flag) {
  ThrowawayUserData folder;
  if (!folder.made()) return refused("no temporary user data folder could be made");
  std::unique_ptr<engine::Window> window =
      engine::Window::create({.title = "Verlomi: match room", .width = 1600, .height = 900});
  if (!window) return refused("no window could be opened: add --headless --bot");
  AppOptions app_options;
  app_options.window = window.get();
  app_options.stage = StageOptions{.window = window.get(), .assets_dir = assets_folder()};
  AppContext app(app_options);
  const std::string error = options_check(options);
  if (!error.empty()) return refused(error);
  run_setup(app.player_run(), options);
  for (const char* key : {"match_game", "first_match", "round_complete"})
    app.player_settings().tutorials[key] = true;

  engine::SceneTree& tree = app.scene_tree();
  tree.get_root()->add_child(std::make_unique<QuitWatcher>(frames, quit_flag));
  MatchRoomServices services = match_room_services(app);
  services.editor_keys = true;
  auto* pilot = app.stage().screens().add_child(std::make_unique<MatchBotNode>(options.seed));
  auto* room = app.stage().screens().add_child(std::make_unique<MatchRoom>(services));
  room->game().rng_board.set_seed(options.seed);
  // A round of its own fills the canvas.
  const auto canvas_fill = [room, &app] {
    const engine::Vec2 canvas = app.stage().viewport().get_size();
    if (canvas.x > 0.0f) room->set_size(canvas);
  };
  canvas_fill();
  app.stage().canvas_resized.connect(room, canvas_fill);
  if (options.bot) pilot->room = room;
  room->match_game_ended.connect(room, [&tree] { tree.quit(); });
  room->back_to_main_menu.connect(room, [&tree] { tree.quit(); });
  room->game_start();
  engine::SteadyClock clock;
  tree.run(clock);
  return outcome_of(options, room->game(), pilot->frames);
}
