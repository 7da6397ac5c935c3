// Frames of the match room: mid-round with eight matches in the row and the multiplier bar
// filling and draining (update and drawing, on the null renderer and on SDL's software
// renderer in an offscreen window), and a frame in which 40 ticks of the score count land.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/match_room_services.h"
#include "bench_user_data.h"
#include "bench_window.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "rules/content/card_data.h"
#include "rules/content/hat_data.h"
#include "rules/core/assets_folder.h"
#include "rules/run/player_run.h"
#include "rules/settings/player_settings.h"
#include "screens/match_room/match_room.h"
#include "views/match/multi_bar.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// A room whose round has made eight matches, with two cards left on the board.
MatchRoom& room_with_eight_matches(AppContext& app) {
  PlayerRun& run = app.player_run();
  run.game_new("orange");
  run.deck.clear();
  for (const char* key : {"c001", "c002", "c003", "c004", "c001", "c002", "c003", "c004", "c002"}) {
    run.deck.push_back(CardData::from_key(key));
    run.deck.push_back(CardData::from_key(key));
  }
  run.hat_goal = HatData::from_key("h001");
  run.hat_cost = 100;
  for (const char* key : {"match_game", "first_match", "round_complete"})
    app.player_settings().tutorials[key] = true;
  auto* room =
      app.stage().screens().add_child(std::make_unique<MatchRoom>(match_room_services(app)));
  engine::SceneTree& tree = app.scene_tree();
  const auto settle = [&] {
    tree.step(FRAME);
    for (int i = 0; i < 3600 && room->game().busy(); ++i) tree.step(FRAME);
  };
  room->game_start();
  MatchGame& game = room->game();
  // The start and the deal, until the first turn waits for the player.
  const auto dealt = [&] {
    for (const CardDataPtr& card : game.board) {
      if (card) return true;
    }
    return false;
  };
  tree.step(FRAME);
  for (int i = 0; i < 600 && (game.busy() || !dealt()); ++i) tree.step(FRAME);
  while (game.match_number < 8) {
    CardDataPtr first;
    CardDataPtr second;
    for (const CardDataPtr& card : game.board) {
      if (!card || card->revealed) continue;
      if (!first) {
        first = card;
      } else if (card->key == first->key && !second) {
        second = card;
      }
    }
    if (!first || !second) break;
    game.card_pressed(*first);
    settle();
    game.card_pressed(*second);
    settle();
  }
  for (int i = 0; i < 120; ++i) tree.step(FRAME);
  return *room;
}

void run_mid_round(benchmark::State& state, std::optional<StageOptions> stage) {
  const std::string user_data = bench::user_data_dir_make();
  {
    AppOptions options{user_data};
    options.window = stage ? stage->window : nullptr;
    options.stage = stage;
    AppContext app(options);
    MatchRoom& room = room_with_eight_matches(app);
    MultiBar& bar = *room.parts().multi_bar;
    engine::SceneTree& tree = app.scene_tree();
    int frame = 0;
    for (auto _ : state) {
      // The bar climbs two levels and drains again, over and over.
      if (frame++ % 90 == 0) bar.bar_xp_update(bar.xp >= 500 ? 150 : 520);
      tree.step(FRAME);
    }
    state.counters["views"] = static_cast<double>(room.match_views().size());
  }
  std::filesystem::remove_all(user_data);
}

void BM_MatchRoomMidRoundFrameNullRenderer(benchmark::State& state) {
  run_mid_round(state, StageOptions{.assets_dir = assets_folder()});
}
BENCHMARK(BM_MatchRoomMidRoundFrameNullRenderer)->Unit(benchmark::kMicrosecond);

void BM_MatchRoomMidRoundFrameOffscreenSoftware(benchmark::State& state) {
  auto window = bench::offscreen_window();
  if (!window) {
    state.SkipWithError("no offscreen window");
    return;
  }
  run_mid_round(state, StageOptions{.window = window.get(), .assets_dir = assets_folder()});
}
BENCHMARK(BM_MatchRoomMidRoundFrameOffscreenSoftware)->Unit(benchmark::kMillisecond);

// 40 ticks of the score count in one frame: each pulses its view, bursts coins, sounds and
// adds to the panel's coins. The frames after it, while the effects die away, are not timed.
void BM_MatchRoomScoreCountFrameOf40Ticks(benchmark::State& state) {
  const std::string user_data = bench::user_data_dir_make();
  {
    AppOptions options{user_data};
    options.stage = StageOptions{.assets_dir = assets_folder()};
    AppContext app(options);
    MatchRoom& room = room_with_eight_matches(app);
    engine::SceneTree& tree = app.scene_tree();
    std::vector<MatchData*> matches;
    for (const MatchDataPtr& match : room.game().matches) matches.push_back(match.get());
    if (matches.empty()) {
      state.SkipWithError("no match was made");
      return;
    }
    for (auto _ : state) {
      for (int tick = 0; tick < 40; ++tick)
        room.score_tick(*matches[static_cast<std::size_t>(tick) % matches.size()], tick, 0.005);
      tree.step(FRAME);
      // The coins and pulses of this burst die away before the next one.
      state.PauseTiming();
      for (int frame = 0; frame < 60; ++frame) tree.step(FRAME);
      state.ResumeTiming();
    }
  }
  std::filesystem::remove_all(user_data);
}
BENCHMARK(BM_MatchRoomScoreCountFrameOf40Ticks)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
