// One frame of the shop in the middle of a visit (three packs, two paints, the services and a
// deck of twenty cards, the opening played): update and drawing, on the null renderer and on
// SDL's software renderer in an offscreen window.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/app.h"
#include "app/view_services.h"
#include "bench_user_data.h"
#include "bench_window.h"
#include "engine/scene/scene_tree.h"
#include "media/input/input_ext.h"
#include "media/stage/stage.h"
#include "rules/content/card_data.h"
#include "rules/core/assets_folder.h"
#include "rules/run/player_run.h"
#include "rules/settings/player_settings.h"
#include "screens/shop/shop_room.h"

namespace {

// Both benchmarks run through here and differ only in the options. The inner block destroys the
// room's stage, the input and the app before their user data directory is removed.
void run_frames(benchmark::State& state, const StageOptions& options) {
  const std::string user_data = bench::user_data_dir_make();
  {
    AppContext app(AppOptions{user_data});
    engine::SceneTree& tree = app.scene_tree();
    Stage stage(tree, options);
    InputExt input_ext(
        InputExtServices{stage.input(), nullptr, [] { return std::string("en"); }, [](bool) {}});
    PlayerRun& run = app.player_run();
    // The new game comes first, so that the level, snacks and cards set below are laid over its
    // starting state.
    run.game_new("orange");
    run.level = 6;
    run.cat_snacks = 120;
    // Six keys, two cards of each: twelve cards on top of the deck the new game starts with.
    for (const char* key : {"c003", "c004", "c005", "c006", "c007", "c008"}) {
      run.card_add(CardData::from_key(key));
      run.card_add(CardData::from_key(key));
    }
    // Set before the room is built and opened, so the room finds the shop tutorial already marked.
    app.player_settings().tutorials["shop"] = true;
    auto* room = stage.screens().add_child(
        std::make_unique<ShopRoom>(ShopRoomServices{.stage = &stage,
                                                    .audio = &app.audio_server(),
                                                    .input_ext = &input_ext,
                                                    .run = &run,
                                                    .profile = &app.player_profile(),
                                                    .settings = &app.player_settings(),
                                                    .cards = card_services(app),
                                                    .paints = paint_services(app),
                                                    .boosters = {.run = &run, .tooltips = {}}}));
    room->shop_new();
    // 180 steps of 1/60 s carry the room through three seconds of its own time before the timed
    // loop, which keeps the opening out of the measurement.
    for (int i = 0; i < 180; ++i) {
      room->process(1.0 / 60);
      tree.step(1.0 / 60);
    }
    for (auto _ : state) {
      // The same order and time step as in the warm-up: the room first, then the tree.
      room->process(1.0 / 60);
      tree.step(1.0 / 60);
    }
  }
  std::filesystem::remove_all(user_data);
}

void BM_ShopFrameNullRenderer(benchmark::State& state) {
  run_frames(state, StageOptions{.assets_dir = assets_folder()});
}
BENCHMARK(BM_ShopFrameNullRenderer)->Unit(benchmark::kMicrosecond);

void BM_ShopFrameOffscreenSoftware(benchmark::State& state) {
  auto window = bench::offscreen_window();
  // Leaves before run_frames, so no user data directory is made when the window cannot be had.
  if (!window) {
    state.SkipWithError("no offscreen window");
    return;
  }
  // The stage gets a plain pointer; the window stays owned here and outlives the whole run.
  run_frames(state, StageOptions{.window = window.get(), .assets_dir = assets_folder()});
}
BENCHMARK(BM_ShopFrameOffscreenSoftware)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
