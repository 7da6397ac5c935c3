// One frame of the main menu after its intro (buttons, the cat with its hats: the menu stacks
// the cat's own hat and four more), of the run screen in a hat room (three tiles floating, the
// track's arrow, the info bar) and of the codex's cards tab (its grid of every card, filters
// and completion bars): update and drawing, on the null renderer and on SDL's software
// renderer in an offscreen window.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/app.h"
#include "app/main_menu_wiring.h"
#include "app/screen_services.h"
#include "bench_user_data.h"
#include "bench_window.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "rules/core/assets_folder.h"
#include "rules/run/player_run.h"
#include "rules/settings/player_settings.h"
#include "screens/codex/codex.h"

namespace {

using ScreenMake = std::function<std::unique_ptr<engine::Node>(AppContext&)>;

void run_frames(benchmark::State& state, engine::Window* window, const ScreenMake& make) {
  const std::string user_data = bench::user_data_dir_make();
  {
    AppOptions options{user_data};
    options.window = window;
    options.stage = StageOptions{.window = window, .assets_dir = assets_folder()};
    AppContext app(options);
    app.player_settings().dev_popup = false;
    for (const char* key : {"hat_select", "hat_select_2", "hat_select_3", "deck_hint"}) {
      app.player_settings().tutorials[key] = true;
    }
    engine::SceneTree& tree = app.scene_tree();
    app.stage().screens().add_child(make(app));
    for (int i = 0; i < 5 * 60; ++i) tree.step(1.0 / 60);  // past the intro
    for (auto _ : state) tree.step(1.0 / 60);
  }
  std::filesystem::remove_all(user_data);
}

std::unique_ptr<engine::Node> menu(AppContext& app) {
  return main_menu_make(app, {});
}

std::unique_ptr<engine::Node> codex_cards(AppContext& app) {
  auto codex = std::make_unique<Codex>(
      app.stage(), codex_services(
                       app, [&app] { return main_menu_make(app, {}); }, [] { return nullptr; }));
  codex->cards_show();
  return codex;
}

std::unique_ptr<engine::Node> hat_room(AppContext& app) {
  app.player_run().game_new("orange");
  app.player_run().level = 3;
  return game_make(app, {});
}

void frames_null(benchmark::State& state, const ScreenMake& make) {
  run_frames(state, nullptr, make);
}

void frames_offscreen(benchmark::State& state, const ScreenMake& make) {
  auto window = bench::offscreen_window();
  if (!window) {
    state.SkipWithError("no offscreen window");
    return;
  }
  run_frames(state, window.get(), make);
}

void BM_MainMenuFrameNullRenderer(benchmark::State& state) {
  frames_null(state, menu);
}
BENCHMARK(BM_MainMenuFrameNullRenderer)->Unit(benchmark::kMicrosecond);

void BM_MainMenuFrameOffscreenSoftware(benchmark::State& state) {
  frames_offscreen(state, menu);
}
BENCHMARK(BM_MainMenuFrameOffscreenSoftware)->Unit(benchmark::kMillisecond);

void BM_HatRoomFrameNullRenderer(benchmark::State& state) {
  frames_null(state, hat_room);
}
BENCHMARK(BM_HatRoomFrameNullRenderer)->Unit(benchmark::kMicrosecond);

void BM_HatRoomFrameOffscreenSoftware(benchmark::State& state) {
  frames_offscreen(state, hat_room);
}
BENCHMARK(BM_HatRoomFrameOffscreenSoftware)->Unit(benchmark::kMillisecond);

void BM_CodexCardsTabFrameNullRenderer(benchmark::State& state) {
  frames_null(state, codex_cards);
}
BENCHMARK(BM_CodexCardsTabFrameNullRenderer)->Unit(benchmark::kMicrosecond);

void BM_CodexCardsTabFrameOffscreenSoftware(benchmark::State& state) {
  frames_offscreen(state, codex_cards);
}
BENCHMARK(BM_CodexCardsTabFrameOffscreenSoftware)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
