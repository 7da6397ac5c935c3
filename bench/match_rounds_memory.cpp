// 100 bot rounds of the match room in a row in one process, as a long session plays them: the
// memory the process holds after the first round and after the last (heap in use and resident
// size), first of the rules alone (the headless round of --match --headless --bot), then of
// the whole room with its views on the null renderer, a new room each round; and the CPU time
// of one headless round at the desktop's frame (1/60 s) and at the slow frame of 0.5 s. Each
// round is a new run of the cat with its own seed, so the deals and the bot's choices differ.
// The room's caches of card pictures and glyphs fill over its first rounds (each draws cards
// not seen before), so its growth is also given from the tenth round on.
//
//   build/bench/bench/bench_match_rounds_memory [ROUNDS]
#include <malloc.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/app.h"
#include "app/match_room_services.h"
#include "bench_rules.h"
#include "bench_user_data.h"
#include "engine/canvas/viewport.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "rules/core/assets_folder.h"
#include "rules/core/timings.h"
#include "rules/match/match_bot.h"
#include "rules/match/match_game.h"
#include "rules/platform/platform.h"
#include "rules/profile/player_profile.h"
#include "rules/run/player_run.h"
#include "rules/services/rules_services.h"
#include "rules/settings/player_settings.h"
#include "screens/match_room/match_room.h"
#include "views/match/round_complete.h"

namespace {

double cpu_seconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// What the process holds: the allocator's bytes in use, and the resident pages.
struct Held {
  double heap_mib = 0.0;
  double resident_mib = 0.0;
};

Held held() {
  Held now;
  // Small blocks in the arenas, and the large ones the allocator maps on their own.
  const struct mallinfo2 info = mallinfo2();
  now.heap_mib = static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  if (statm >> pages >> resident) {
    now.resident_mib = static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
                       (1024.0 * 1024.0);
  }
  return now;
}

// One bot round of a new run; its CPU seconds, or a negative number when it did not end.
double round_play(RulesServices& rules, std::uint64_t seed, double delta) {
  const double start = cpu_seconds();
  rules.run().game_new("orange");
  rules.run().rng.set_seed(seed);
  if (bench::bot_round_play(rules, seed, delta).frames < 0) return -1.0;
  return cpu_seconds() - start;
}

// One bot round of the whole room, views and all, on the context's null renderer: the bot
// plays until the round is scored, then presses the panel's buttons until the room is done.
bool room_round_play(AppContext& app, std::uint64_t seed, double delta) {
  app.player_run().game_new("orange");
  app.player_run().rng.set_seed(seed);
  auto* room =
      app.stage().screens().add_child(std::make_unique<MatchRoom>(match_room_services(app)));
  room->set_size(app.stage().viewport().get_size());
  room->game().rng_board.set_seed(seed);
  bool done = false;
  room->match_game_ended.connect(room, [&done] { done = true; });
  room->back_to_main_menu.connect(room, [&done] { done = true; });
  MatchBot bot(seed);
  room->game_start();
  engine::SceneTree& tree = app.scene_tree();
  for (long frame = 0; frame < bench::kBotRoundMaxFrames && !done; ++frame) {
    MatchGame& game = room->game();
    if (!game.round_ended) {
      bot.act(game);
    } else {
      RoundComplete& panel = *room->parts().round_complete;
      panel.on_continue_pressed();
      panel.on_main_menu_pressed();
    }
    tree.step(delta);
  }
  app.stage().screens().remove_child(room);
  tree.step(delta);  // what the room left queued goes too
  return done;
}

// The rounds after which the caches of pictures and glyphs hold what the cat's cards show.
constexpr int kWarmRounds = 10;

Held rooms_play(int rounds, Held& first, Held& warm, int& failed) {
  const std::string user_data = bench::user_data_dir_make();
  Held last;
  {
    AppOptions options{user_data};
    options.stage = StageOptions{.assets_dir = assets_folder()};
    AppContext app(options);
    for (const char* key : {"match_game", "first_match", "round_complete"})
      app.player_settings().tutorials[key] = true;
    for (int round = 0; round < rounds; ++round) {
      if (!room_round_play(app, static_cast<std::uint64_t>(round + 1), 1.0 / 30.0)) ++failed;
      if (round == 0) {
        malloc_trim(0);
        first = held();
      }
      if (round + 1 == kWarmRounds) {
        malloc_trim(0);
        warm = held();
      }
    }
    malloc_trim(0);
    last = held();
  }
  std::error_code ignored;
  std::filesystem::remove_all(user_data, ignored);
  return last;
}

void growth_print(const char* what, int rounds, const Held& first, const Held& last,
                  const Held* warm = nullptr) {
  std::printf("%d bot rounds in one process, %s\n", rounds, what);
  std::printf("  after round 1:   heap %8.2f MiB   resident %8.2f MiB\n", first.heap_mib,
              first.resident_mib);
  if (warm) {
    std::printf("  after round %-3d: heap %8.2f MiB   resident %8.2f MiB\n", kWarmRounds,
                warm->heap_mib, warm->resident_mib);
  }
  std::printf("  after round %-3d: heap %8.2f MiB   resident %8.2f MiB\n", rounds, last.heap_mib,
              last.resident_mib);
  std::printf("  growth:          heap %+8.2f MiB   resident %+8.2f MiB\n",
              last.heap_mib - first.heap_mib, last.resident_mib - first.resident_mib);
  if (warm) {
    std::printf("  growth after round %d: heap %+8.2f MiB   resident %+8.2f MiB\n", kWarmRounds,
                last.heap_mib - warm->heap_mib, last.resident_mib - warm->resident_mib);
  }
}

double median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(2, std::atoi(argv[1])) : 100;
  engine::log_sink_set([](engine::LogLevel, std::string_view) {});
  std::string folder = (std::filesystem::temp_directory_path() / "verlomi-bench-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) {
    std::fprintf(stderr, "no temporary folder\n");
    return 1;
  }
  engine::user_data_dir_set(folder + "/");
  int failed = 0;
  {
    Timings::animation_speed_update();
    engine::SceneTree tree;
    RulesServices rules(
        RulesSetup{&tree, platform_setup_default(), [](float, float) {}, nullptr, "en"});

    std::vector<double> desktop, slow;
    Held first;
    for (int round = 0; round < rounds; ++round) {
      const double seconds = round_play(rules, static_cast<std::uint64_t>(round + 1), 1.0 / 60.0);
      if (seconds < 0.0) ++failed;
      desktop.push_back(seconds);
      if (round == 0) {
        malloc_trim(0);
        first = held();
      }
    }
    malloc_trim(0);
    const Held last = held();
    for (int round = 0; round < rounds; ++round) {
      slow.push_back(round_play(rules, static_cast<std::uint64_t>(round + 1), 0.5));
    }

    growth_print("the rules alone (headless, 1/60 s frames)", rounds, first, last);
    std::printf(
        "CPU of one round, median of %d: %.2f ms at 1/60 s frames, %.2f ms at 0.5 s frames\n",
        rounds, median(desktop) * 1e3, median(slow) * 1e3);
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  engine::user_data_dir_set("");
  Held first, warm;
  const Held last = rooms_play(rounds, first, warm, failed);
  growth_print("the room with its views (null renderer, 1/30 s frames)", rounds, first, last,
               rounds > kWarmRounds ? &warm : nullptr);
  if (failed > 0) std::printf("%d rounds did not end\n", failed);
  return failed > 0 ? 1 : 0;
}
