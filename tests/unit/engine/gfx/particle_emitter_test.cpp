/*
 * Runs particle emitters as nodes in a scene tree: stepping the tree ages the particles, and
 * rendering the viewport shows what they cost to draw. One test follows a one-shot burst through
 * its end signal and a restart, the other checks that a duplicate shares neither settings nor
 * particles with its source.
 */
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
  // Twelve particles at two triangles each, batched into a single call.
  EXPECT_EQ(renderer.stats().triangles, 24);

  // Time reaches 0.6 s, twice the lifetime, so the steps run on well past the end and a signal
  // sent more than once would show in the count.
  for (int i = 0; i < 5; ++i) tree.step(0.1);
  EXPECT_EQ(finished, 1);
  renderer.reset_stats();
  viewport->render(renderer);
  EXPECT_EQ(renderer.stats().draw_calls, 0);

  emitter->restart();  // the template is used again
  for (int i = 0; i < 5; ++i) tree.step(0.1);
  EXPECT_EQ(finished, 2);
}

TEST_F(CanvasTest, DuplicatedTemplatesBurstOnTheirOwn) {
  engine::RandomNumberGenerator rng;
  rng.set_seed(5);
  auto* templ = add<engine::ParticleEmitter>(viewport, "Coins");
  templ->set_random(&rng);
  templ->settings().amount = 7;
  templ->settings().one_shot = true;
  templ->settings().explosiveness = 1.0f;
  templ->set_position({40, 50});
  templ->set_scale({2, 2});
  templ->set_modulate(engine::Color(1, 1, 1, 0.5f));

  auto* copy = viewport->add_child(templ->duplicate());
  EXPECT_EQ(copy->get_position(), engine::Vec2(40, 50));
  EXPECT_EQ(copy->get_scale(), engine::Vec2(2, 2));
  EXPECT_EQ(copy->get_modulate().a, 0.5f);
  // A duplicate brings its placement and tint along but stays idle until restart() is called on
  // it.
  EXPECT_FALSE(copy->is_emitting());
  copy->settings().amount = 3;  // its own settings, as the coin bursts set their count
  copy->restart();
  tree.step(0.1);
  EXPECT_EQ(copy->system().alive_count(), 3);
  // Only the copy was restarted, so the source must have no live particles after the shared tree
  // step.
  EXPECT_EQ(templ->system().alive_count(), 0);
  EXPECT_EQ(templ->settings().amount, 7);
}

}  // namespace
