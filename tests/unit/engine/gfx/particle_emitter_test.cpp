#include "engine/canvas/particle_emitter.h"

#include <gtest/gtest.h>

#include "canvas_fixture.h"
#include "engine/core/random.h"

namespace {

using canvas_test::CanvasTest;

TEST_F(CanvasTest, ParticleBurstDrawsOnceInOneCallAndSignalsTheEndOnce) {
  engine::RandomNumberGenerator rng;
  rng.set_seed(99);
  auto* emitter = add<engine::ParticleEmitter>(viewport, "coins");
  emitter->set_random(&rng);
  auto& s = emitter->settings();
  s.amount = 12;
  s.lifetime = 0.3;
  s.one_shot = true;
  s.explosiveness = 1.0f;
  s.speed_min = s.speed_max = 100.0f;
  int finished = 0;
  emitter->finished.connect([&] { ++finished; });
  emitter->restart();

  tree.step(0.1);
  EXPECT_EQ(emitter->system().alive_count(), 12);
  renderer.reset_stats();
  viewport->render(renderer);
  EXPECT_EQ(renderer.stats().draw_calls, 1);
  EXPECT_EQ(renderer.stats().triangles, 24);

  for (int i = 0; i < 5; ++i) tree.step(0.1);
  EXPECT_EQ(finished, 1);
  renderer.reset_stats();
  viewport->render(renderer);
  EXPECT_EQ(renderer.stats().draw_calls, 0);

  emitter->restart();  // the template is used again
  for (int i = 0; i < 5; ++i) tree.step(0.1);
  EXPECT_EQ(finished, 2);
}

}  // namespace
