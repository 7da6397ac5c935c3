// What binding a hat view costs: reading its picture's opaque pixels and tracing them into
// simplified collision polygons (once per binding: every hat of the codex binds one view).
#include <benchmark/benchmark.h>

#include <optional>

#include "engine/gfx/bit_mask.h"
#include "engine/gfx/image.h"
#include "rules/core/assets_folder.h"

namespace {

void BM_HatPictureTrace(benchmark::State& state) {
  const std::optional<engine::Image> picture =
      engine::Image::load_file(assets_path("hats/images/h002.png"));
  if (!picture) {
    state.SkipWithError("no hat picture");
    return;
  }
  for (auto _ : state) {
    const engine::BitMask mask = engine::BitMask::from_alpha(*picture, 0.1f);
    benchmark::DoNotOptimize(mask.opaque_to_polygons(5.0f));
  }
}
BENCHMARK(BM_HatPictureTrace)->Unit(benchmark::kMicrosecond);

void BM_HatPictureLoad(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::Image::load_file(assets_path("hats/images/h002.png")));
  }
}
BENCHMARK(BM_HatPictureLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
