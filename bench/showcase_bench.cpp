// One frame of the stand-in screen (cards, panel, the label with every effect, a running spark
// burst): update and drawing, on the null renderer and on SDL's software renderer in an
// offscreen window.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/app.h"
#include "bench_user_data.h"
#include "bench_window.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/null_renderer.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "rules/core/assets_folder.h"
#include "screens/showcase/showcase_screen.h"

namespace {

void run_frames(benchmark::State& state, const StageOptions& options) {
  const std::string user_data = bench::user_data_dir_make();
  {
    AppContext app(AppOptions{user_data});
    engine::SceneTree& tree = app.scene_tree();
    Stage stage(tree, options);
    stage.screens().add_child(
        std::make_unique<ShowcaseScreen>(stage, app.audio_server(), app.game_data()));
    tree.step(1.0 / 60);
    int frame = 0;
    for (auto _ : state) {
      // A click every half second keeps a burst in flight, as a player would.
      if (frame++ % 30 == 0) {
        engine::MouseButtonEvent press;
        press.pressed = true;
        press.position = {600.0f, 600.0f};
        stage.input().parse_input_event(press);
      }
      tree.step(1.0 / 60);
    }
  }
  std::filesystem::remove_all(user_data);
}

void BM_ShowcaseFrameNullRenderer(benchmark::State& state) {
  run_frames(state, StageOptions{.assets_dir = assets_folder()});
}
BENCHMARK(BM_ShowcaseFrameNullRenderer)->Unit(benchmark::kMicrosecond);

void BM_ShowcaseFrameOffscreenSoftware(benchmark::State& state) {
  auto window = bench::offscreen_window();
  if (!window) {
    state.SkipWithError("no offscreen window");
    return;
  }
  run_frames(state, StageOptions{.window = window.get(), .assets_dir = assets_folder()});
}
BENCHMARK(BM_ShowcaseFrameOffscreenSoftware)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
