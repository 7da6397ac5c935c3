// Cost of one frame of the scene tree: processing a screen-sized tree of nodes, advancing many
// tweens at once, and the easing curves themselves.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/scene/easing.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/tween.h"

namespace {

// A tree shaped like a screen: `groups` panels of `per_group` items, each item with two parts.
void build_screen(engine::SceneTree& tree, int groups, int per_group) {
  // An item brings itself and two parts, so a call adds groups * (1 + 3 * per_group) nodes: 10
  // groups of 10 items make 310.
  for (int g = 0; g < groups; ++g) {
    engine::Node* panel = tree.get_root()->add_child(std::make_unique<engine::Node>("panel"));
    for (int i = 0; i < per_group; ++i) {
      engine::Node* item = panel->add_child(std::make_unique<engine::Node>("item"));
      item->add_to_group("items");
      item->add_child(std::make_unique<engine::Node>("picture"));
      item->add_child(std::make_unique<engine::Node>("label"));
    }
  }
}

void BM_FrameOfATree(benchmark::State& state) {
  engine::SceneTree tree;
  // Ten panels times three nodes an item give the divisor: 300 becomes 10 items a panel, 3000
  // becomes 100. An argument that is not a multiple of 30 is rounded down.
  build_screen(tree, 10, static_cast<int>(state.range(0)) / 30);
  for (auto _ : state) tree.step(1.0 / 60.0);
  // The rate counts the argument's nodes, so the ten panels and the root are left out.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfATree)->Arg(300)->Arg(3000);

void BM_FrameWithTweens(benchmark::State& state) {
  engine::SceneTree tree;
  build_screen(tree, 10, 10);
  std::vector<double> values(static_cast<std::size_t>(state.range(0)));
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Spreads the tweens evenly over the ten panels that build_screen made: 100 tweens put 10 on
    // each.
    engine::Node* owner = tree.get_root()->get_child(static_cast<int>(i % 10));
    owner->create_tween()
        ->set_loops(0)
        ->set_trans(engine::Trans::BACK)
        ->set_ease(engine::Ease::OUT)
        ->tween_method([&values, i](double v) { values[i] = v; }, 0.0, 1.0, 0.5);
  }
  for (auto _ : state) tree.step(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithTweens)->Arg(100)->Arg(1000);

void BM_GroupLookup(benchmark::State& state) {
  engine::SceneTree tree;
  build_screen(tree, 10, 10);
  for (auto _ : state) benchmark::DoNotOptimize(tree.get_nodes_in_group("items"));
}
BENCHMARK(BM_GroupLookup);

void BM_Easing(benchmark::State& state) {
  const auto trans = static_cast<engine::Trans>(state.range(0));
  double t = 0.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::ease(trans, engine::Ease::IN_OUT, t));
    // Walks the curve in steps of a thousandth and starts again at 0. The sum is inexact, so the
    // last value before the wrap can lie slightly above 1.
    t = t >= 1.0 ? 0.0 : t + 0.001;
  }
}
// Twelve runs, one for each integer from 0 to 11, cast to Trans above; the range has to follow the
// enum.
BENCHMARK(BM_Easing)->DenseRange(0, 11);

}  // namespace

BENCHMARK_MAIN();
