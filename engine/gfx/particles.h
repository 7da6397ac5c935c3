// ParticleSystem: the CPU simulation behind a particle emitter (sparks, coins, confetti,
// paint bursts), separate from drawing so that its maths runs headless.
//
// `amount` slots are emitted once per `lifetime` cycle, slot i at i / amount of the cycle
// (squeezed towards the start by `explosiveness`: 1 emits all at once). A one-shot system
// runs a single cycle and is finished when its last particle dies; otherwise the cycle
// repeats while emitting. Positions are in the emitter's own coordinates. Every random
// draw comes from the generator passed to update(), so a seeded generator repeats a burst.
#pragma once

#include <vector>

#include "engine/core/math2d.h"
#include "engine/gfx/gradient.h"

namespace engine {

class RandomNumberGenerator;

// A place particles start from; in DIRECTED_POINTS emission they fly along its normal.
struct EmissionPoint {
  Vec2 position;
  Vec2 normal{1.0f, 0.0f};
};

enum class EmissionShape { POINT, BOX, POINTS, DIRECTED_POINTS };

struct ParticleSettings {
  // How many and how long
  int amount = 8;
  double lifetime = 1.0;
  bool one_shot = false;
  float explosiveness = 0.0f;

  // Where they start: the origin, a box of half extents `box_extents` around it, or one of
  // `points` drawn at random.
  EmissionShape shape = EmissionShape::POINT;
  Vec2 box_extents;
  std::vector<EmissionPoint> points;

  // How they move. `direction` is used unless the points are directed; spread turns it by
  // up to that many degrees either way.
  Vec2 direction{1.0f, 0.0f};
  float spread_degrees = 45.0f;
  float speed_min = 0.0f;
  float speed_max = 0.0f;
  Vec2 gravity{0.0f, 98.0f};
  float damping = 0.0f;  // speed lost per second, in px/s

  // How they look: colour x a pick from the initial ramp x the ramp over the lifetime.
  float scale_min = 1.0f;
  float scale_max = 1.0f;
  Color color = WHITE;
  Gradient initial_color_ramp;  // sampled once per particle at a random offset
  Gradient color_ramp;          // sampled by age / lifetime
};

struct Particle {
  Vec2 position;
  Vec2 velocity;
  double age = 0.0;
  float scale = 1.0f;
  Color start_color;  // colour x initial ramp, fixed at emission
  bool alive = false;
};

class ParticleSystem {
 public:
  ParticleSettings settings;

  // Emission. restart() drops every particle and starts a new cycle now.
  void restart();
  void set_emitting(bool emitting);
  bool is_emitting() const { return emitting_; }
  // A one-shot system whose cycle is over and whose particles have all died.
  bool is_finished() const;

  // Simulation
  void update(double delta, RandomNumberGenerator& rng);

  // Reading
  const std::vector<Particle>& particles() const { return particles_; }
  int alive_count() const;
  Color color_of(const Particle& particle) const;

 private:
  void emit(int slot, double age, RandomNumberGenerator& rng);
  double emission_offset(int slot) const;  // when in the cycle a slot goes

  std::vector<Particle> particles_;
  double time_ = 0.0;            // seconds since the last restart
  long long next_emission_ = 0;  // emissions so far: emission n fills slot n % amount
  bool emitting_ = false;
};

}  // namespace engine
