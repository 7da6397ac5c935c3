// One frame of a small interface scene: update (particles, layout) and drawing, on the null
// renderer and on SDL's software renderer in an offscreen window.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "bench_window.h"
#include "engine/canvas/box_container.h"
#include "engine/canvas/color_rect.h"
#include "engine/canvas/grid_container.h"
#include "engine/canvas/margin_container.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/particle_emitter.h"
#include "engine/canvas/polygon_2d.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/viewport.h"
#include "engine/core/random.h"
#include "engine/gfx/image.h"
#include "engine/gfx/null_renderer.h"
#include "engine/scene/scene_tree.h"

namespace {

// A backdrop, a 4 by 4 board of rounded card panels with a picture each, a side column of
// panels, a polygon and two running particle emitters.
struct Scene {
  // Declared before `viewport`, whose initializer already adds a child to this tree's root.
  engine::SceneTree tree;
  // Not owned here: the tree takes the node over through the unique_ptr, and this pointer only
  // reaches it later.
  engine::Viewport* viewport = tree.get_root()->add_child(std::make_unique<engine::Viewport>());
  engine::RandomNumberGenerator rng;

  // The draw hook set below keeps both `this` and `renderer` by reference, so the renderer must
  // outlive the scene and the scene must stay at its address; both benchmarks create the renderer
  // or its window first for that reason.
  explicit Scene(engine::Renderer& renderer) {
    // A fixed seed gives the emitters the same random sequence in each run, which keeps timings
    // comparable.
    rng.set_seed(1);
    auto* backdrop = viewport->add_child(std::make_unique<engine::ColorRect>());
    backdrop->set_color({0.95f, 0.85f, 0.7f});
    backdrop->set_anchors_preset(engine::LayoutPreset::FULL_RECT);

    engine::Image picture(128, 128, {0.9f, 0.4f, 0.2f});
    const engine::Texture texture = renderer.create_texture(picture);
    engine::StyleBox card;
    card.bg_color = {1, 1, 1};
    card.border_color = {0.3f, 0.3f, 0.4f};
    card.set_border_width_all(3).set_corner_radius_all(16);
    card.shadow_size = 8;
    card.shadow_offset = {0, 4};

    auto* margin = viewport->add_child(std::make_unique<engine::MarginContainer>());
    margin->set_margin_all(40);
    margin->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
    auto* row = margin->add_child(std::make_unique<engine::HBoxContainer>());
    auto* board = row->add_child(std::make_unique<engine::GridContainer>());
    board->set_columns(4);
    for (int i = 0; i < 16; ++i) {
      auto* slot = board->add_child(std::make_unique<engine::Panel>());
      // Four rows of 240 need at least 960, which fits in the 1000 that the 40 margins leave of a
      // canvas 1080 high.
      slot->set_custom_minimum_size({180, 240});
      slot->set_style(card);
      auto* image = slot->add_child(std::make_unique<engine::Sprite>());
      image->set_texture(texture);
      // Half of the slot's minimum size of 180 by 240.
      image->set_position({90, 120});
    }
    auto* column = row->add_child(std::make_unique<engine::VBoxContainer>());
    // The column takes the width that the board leaves in the row.
    column->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    for (int i = 0; i < 4; ++i) {
      auto* panel = column->add_child(std::make_unique<engine::Panel>());
      panel->set_custom_minimum_size({300, 120});
      panel->set_style(card);
    }
    auto* star = viewport->add_child(std::make_unique<engine::Polygon2D>());
    // Outer tips and inner corners alternate, so the outline is concave.
    star->set_polygon({{0, -50},
                       {12, -15},
                       {48, -15},
                       {19, 6},
                       {29, 40},
                       {0, 20},
                       {-29, 40},
                       {-19, 6},
                       {-48, -15},
                       {-12, -15}});
    star->set_position({1700, 900});
    for (int i = 0; i < 2; ++i) {
      auto* emitter = viewport->add_child(std::make_unique<engine::ParticleEmitter>());
      // Both emitters draw from one generator, so the numbers each gets depend on the order in
      // which they update.
      emitter->set_random(&rng);
      emitter->set_position({1400.0f + 200.0f * i, 300});
      emitter->settings().amount = 60;
      emitter->settings().speed_min = 50;
      emitter->settings().speed_max = 150;
      emitter->set_emitting(true);
    }
    tree.set_draw_hook([this, &renderer] {
      renderer.clear(engine::BLACK);
      viewport->render(renderer);
      renderer.present();
    });
    // 60 steps of 1/60 s are one second of scene time, spent here in the constructor and so
    // outside the timed loops.
    for (int i = 0; i < 60; ++i) tree.step(1.0 / 60);  // particles in full flow
  }
};

void BM_FrameNullRenderer(benchmark::State& state) {
  engine::NullRenderer renderer;
  Scene scene(renderer);
  for (auto _ : state) scene.tree.step(1.0 / 60);
  state.counters["items"] = scene.viewport->get_drawn_item_count();
  // The loop's frames have added to the stats; clearing them and stepping once more, untimed,
  // makes `triangles` the count of a single frame.
  renderer.reset_stats();
  scene.tree.step(1.0 / 60);
  state.counters["triangles"] = renderer.stats().triangles;
}
BENCHMARK(BM_FrameNullRenderer)->Unit(benchmark::kMicrosecond);

void BM_FrameOffscreenSoftware(benchmark::State& state) {
  auto window = bench::offscreen_window();
  // Without a window there is no renderer to build the scene on, so the benchmark is reported as
  // skipped with an error.
  if (!window) {
    state.SkipWithError("no offscreen window");
    return;
  }
  Scene scene(window->renderer());
  scene.viewport->set_size(window->get_canvas_size());
  for (auto _ : state) scene.tree.step(1.0 / 60);
}
BENCHMARK(BM_FrameOffscreenSoftware)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
