/*
 * Drives the particle system directly with chosen time steps and seeded random numbers, so that
 * each run gives the same particles. A test fills in the settings, starts emission with restart()
 * or set_emitting(), calls update() and then reads the particles or their count. An update of zero
 * seconds emits whatever is due at that moment without moving it, which lets the starting
 * positions and velocities be checked.
 */
#include "engine/gfx/particles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/random.h"

namespace {

using engine::EmissionShape;
using engine::ParticleSystem;
using engine::RandomNumberGenerator;
using engine::Vec2;

RandomNumberGenerator seeded(std::uint64_t seed) {
  RandomNumberGenerator rng;
  rng.set_seed(seed);
  return rng;
}

// The outline-spark burst: 16 at once from directed points, 0.5 s, no gravity.
ParticleSystem spark_burst() {
  ParticleSystem system;
  auto& s = system.settings;
  s.amount = 16;
  s.lifetime = 0.5;
  s.one_shot = true;
  s.explosiveness = 1.0f;
  s.shape = EmissionShape::DIRECTED_POINTS;
  // Each entry pairs a starting position with the direction in which particles leave it.
  s.points = {{{0, -40}, {0, -1}}, {{30, 0}, {1, 0}}};
  s.spread_degrees = 12.0f;
  s.speed_min = 200.0f;
  s.speed_max = 550.0f;
  s.gravity = {};
  return system;
}

TEST(Particles, OneShotBurstEmitsAllAtOnceAlongThePointNormalsAndFinishes) {
  ParticleSystem system = spark_burst();
  RandomNumberGenerator rng = seeded(7);
  EXPECT_FALSE(system.is_emitting());
  system.restart();
  system.update(0.0, rng);
  ASSERT_EQ(system.alive_count(), 16);
  // The 12 degrees are about 0.209 radians to either side of the normal; the small extra absorbs
  // float rounding.
  const float spread = 12.0f * std::numbers::pi_v<float> / 180.0f + 1e-4f;
  for (const auto& p : system.particles()) {
    const bool from_top = p.position == Vec2(0, -40);
    EXPECT_TRUE(from_top || p.position == Vec2(30, 0));
    const Vec2 normal = from_top ? Vec2(0, -1) : Vec2(1, 0);
    const float speed = p.velocity.length();
    EXPECT_GE(speed, 200.0f - 1e-3f);
    EXPECT_LE(speed, 550.0f);
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN and
    // the comparison would fail; the clamp prevents that.
    EXPECT_LE(std::acos(std::clamp(p.velocity.normalized().dot(normal), -1.0f, 1.0f)), spread);
  }
  system.update(0.0, rng);  // a second zero step emits nothing more
  EXPECT_EQ(system.alive_count(), 16);
  // At 0.49 s the burst is just short of its 0.5 s lifetime; the next 0.02 s takes it past, and
  // only then is it finished.
  system.update(0.49, rng);
  EXPECT_EQ(system.alive_count(), 16);
  EXPECT_FALSE(system.is_finished());
  system.update(0.02, rng);
  EXPECT_EQ(system.alive_count(), 0);
  EXPECT_TRUE(system.is_finished());
  system.restart();  // a burst again, e.g. on the next trigger
  system.update(0.01, rng);
  EXPECT_EQ(system.alive_count(), 16);
}

TEST(Particles, SameSeedSameBurst) {
  ParticleSystem first = spark_burst(), second = spark_burst();
  // Each system needs a generator of its own. With a shared one they would take turns drawing
  // numbers and differ.
  RandomNumberGenerator a = seeded(42), b = seeded(42);
  first.restart();
  second.restart();
  for (int frame = 0; frame < 10; ++frame) {
    first.update(1.0 / 60, a);
    second.update(1.0 / 60, b);
  }
  for (std::size_t i = 0; i < first.particles().size(); ++i) {
    EXPECT_EQ(first.particles()[i].position, second.particles()[i].position);
  }
}

TEST(Particles, ContinuousEmissionSpreadsSlotsOverTheLifetime) {
  ParticleSystem system;
  system.settings.amount = 4;
  system.settings.lifetime = 1.0;
  RandomNumberGenerator rng = seeded(1);
  system.set_emitting(true);
  // With four slots over 1.0 s, one leaves every 0.25 s, or every second step of 0.125 s. From 1.0
  // s on, a slot that expires is filled again, so the count stays at 4.
  const int expected_alive[] = {1, 1, 2, 2, 3, 3, 4, 4, 4, 4};  // one more each 0.25 s
  for (int step = 0; step < 10; ++step) {
    SCOPED_TRACE(step);
    system.update(step == 0 ? 0.0 : 0.125, rng);
    EXPECT_EQ(system.alive_count(), expected_alive[step]);
  }
  // After a whole stall of several lifetimes it carries on with a full set, not a flood.
  system.update(10.0, rng);
  EXPECT_LE(system.alive_count(), 4);
  EXPECT_GE(system.alive_count(), 1);
  // Stopping emission leaves live particles to run out their time; one more full lifetime is
  // enough to remove them all.
  system.set_emitting(false);
  system.update(1.0, rng);
  EXPECT_EQ(system.alive_count(), 0);
  EXPECT_FALSE(system.is_finished());  // only one-shot systems finish
}

TEST(Particles, FallUnderGravityAndCatchUpWithinTheirFirstFrame) {
  ParticleSystem system;
  auto& s = system.settings;
  s.amount = 2;
  s.lifetime = 2.0;
  s.one_shot = true;
  s.explosiveness = 0.0f;  // slot 1 leaves at 1.0 s
  s.direction = {1, 0};
  s.spread_degrees = 0.0f;
  s.speed_min = s.speed_max = 100.0f;
  s.gravity = {0, 50};
  RandomNumberGenerator rng = seeded(3);
  system.restart();
  system.update(0.0, rng);
  system.update(1.25, rng);  // slot 1 left 0.25 s ago, in the middle of this step
  const auto& early = system.particles()[0];
  const auto& late = system.particles()[1];
  EXPECT_NEAR(early.position.x, 125.0f, 1e-3f);
  // Gravity is added to the velocity first, 50 * 1.25 = 62.5, and that speed then moves the
  // particle for the whole step: 62.5 * 1.25 = 78.125. The exact curve would give half of that, so
  // the result depends on the step size.
  EXPECT_NEAR(early.position.y, 50.0f * 1.25f * 1.25f, 1e-3f);  // one explicit step
  // The late particle moves only for the 0.25 s since it left, 100 * 0.25 = 25, not for the whole
  // step.
  EXPECT_NEAR(late.position.x, 25.0f, 1e-3f);
  EXPECT_NEAR(late.age, 0.25, 1e-9);
  // Both slots have left by 1.0 s, so emission is over although the particles live until 2.0 s and
  // later.
  EXPECT_FALSE(system.is_emitting());
}

TEST(Particles, ColoursComeFromTheInitialRampAndFadeOverTheLifetime) {
  ParticleSystem system;
  auto& s = system.settings;
  s.amount = 50;
  s.lifetime = 1.0;
  s.one_shot = true;
  s.explosiveness = 1.0f;
  const engine::Color red(1, 0, 0), blue(0, 0, 1);
  s.initial_color_ramp.set_interpolation(engine::Gradient::Interpolation::CONSTANT);
  s.initial_color_ramp.add_point(0.0f, red);
  s.initial_color_ramp.add_point(0.5f, blue);
  s.color_ramp.add_point(0.0f, engine::Color(1, 1, 1, 1));
  s.color_ramp.add_point(1.0f, engine::Color(1, 1, 1, 0));
  RandomNumberGenerator rng = seeded(11);
  system.restart();
  // All 50 start at once and reach half their lifetime here, so the fade from alpha 1 to 0 stands
  // at 0.5. Its white leaves the red or blue picked at birth unchanged.
  system.update(0.5, rng);
  int reds = 0, blues = 0;
  for (const auto& p : system.particles()) {
    const engine::Color c = system.color_of(p);
    reds += c.r == 1.0f && c.b == 0.0f;
    blues += c.b == 1.0f && c.r == 0.0f;
    EXPECT_NEAR(c.a, 0.5f, 1e-5f);
  }
  EXPECT_EQ(reds + blues, 50);  // a constant ramp gives its stops, never a blend
  EXPECT_GT(reds, 0);
  EXPECT_GT(blues, 0);
}

TEST(Particles, BoxEmissionStaysInsideItsExtents) {
  ParticleSystem system;
  system.settings.amount = 100;
  system.settings.one_shot = true;
  system.settings.explosiveness = 1.0f;
  system.settings.shape = EmissionShape::BOX;
  // Extents are measured from the centre, so the box is 120 wide and 20 high.
  system.settings.box_extents = {60, 10};
  RandomNumberGenerator rng = seeded(5);
  system.restart();
  system.update(0.0, rng);
  for (const auto& p : system.particles()) {
    EXPECT_LE(std::abs(p.position.x), 60.0f);
    EXPECT_LE(std::abs(p.position.y), 10.0f);
  }
}

}  // namespace
