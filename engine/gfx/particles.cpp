/*
 * Runs particles in a fixed set of slots that emissions fill in turn. An update first ages and
 * moves what is alive, then emits what has come due, so new particles are not moved twice. Due
 * times follow from the emission number, not the frame rate, and a late particle is caught up to
 * the present. The emission clock starts at zero in restart() and stands still while emission is
 * off.
 */
#include "engine/gfx/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"

namespace engine {

void ParticleSystem::restart() {
  // The amount is read only here; update() counts slots by the list's size, so a new amount takes
  // effect at the next restart.
  particles_.assign(static_cast<std::size_t>(std::max(settings.amount, 0)), Particle{});
  time_ = 0.0;
  next_emission_ = 0;
  emitting_ = true;
}

void ParticleSystem::set_emitting(bool emitting) {
  // Switching on a stopped one-shot system starts a new burst, while a repeating one that has
  // slots resumes its cycle where it paused.
  if (emitting && !emitting_ && (settings.one_shot || particles_.empty())) {
    restart();
    return;
  }
  emitting_ = emitting;
}

bool ParticleSystem::is_finished() const {
  return settings.one_shot && !emitting_ && alive_count() == 0;
}

int ParticleSystem::alive_count() const {
  return static_cast<int>(std::count_if(particles_.begin(), particles_.end(),
                                        [](const Particle& p) { return p.alive; }));
}

Color ParticleSystem::color_of(const Particle& particle) const {
  const double lifetime = std::max(settings.lifetime, 1e-6);
  return particle.start_color *
         settings.color_ramp.sample(static_cast<float>(particle.age / lifetime));
}

double ParticleSystem::emission_offset(int slot) const {
  const int amount = std::max(static_cast<int>(particles_.size()), 1);
  const double spread = 1.0 - std::clamp(static_cast<double>(settings.explosiveness), 0.0, 1.0);
  // With 8 slots, a lifetime of 1 s and explosiveness 0.5, slot 2 goes at 1 * 0.5 * 2 / 8 = 0.125
  // s.
  return settings.lifetime * spread * slot / amount;
}

void ParticleSystem::emit(int slot, double age, RandomNumberGenerator& rng) {
  const ParticleSettings& s = settings;
  Particle& particle = particles_[static_cast<std::size_t>(slot)];
  Vec2 direction = s.direction.normalized();
  particle.position = {};
  switch (s.shape) {
    case EmissionShape::POINT:
      break;
    case EmissionShape::BOX:
      particle.position = {static_cast<float>(rng.randf_range(-s.box_extents.x, s.box_extents.x)),
                           static_cast<float>(rng.randf_range(-s.box_extents.y, s.box_extents.y))};
      break;
    case EmissionShape::POINTS:
    case EmissionShape::DIRECTED_POINTS:
      // With no points the particle starts at the origin and keeps the general direction.
      if (!s.points.empty()) {
        const auto& point = s.points[static_cast<std::size_t>(
            rng.randi_range(0, static_cast<std::int64_t>(s.points.size()) - 1))];
        particle.position = point.position;
        if (s.shape == EmissionShape::DIRECTED_POINTS) direction = point.normal.normalized();
      }
      break;
  }
  const float spread = s.spread_degrees * std::numbers::pi_v<float> / 180.0f;
  const float turn = static_cast<float>(rng.randf_range(-spread, spread));
  const float speed = static_cast<float>(rng.randf_range(s.speed_min, s.speed_max));
  particle.velocity = direction.rotated(turn) * speed;
  particle.scale = static_cast<float>(rng.randf_range(s.scale_min, s.scale_max));
  particle.start_color = s.color * s.initial_color_ramp.sample(static_cast<float>(rng.randf()));
  particle.age = 0.0;
  particle.alive = true;
  // It left `age` seconds ago: catch up with the rest of the frame.
  particle.velocity += s.gravity * static_cast<float>(age);
  particle.position += particle.velocity * static_cast<float>(age);
  particle.age = age;
}

void ParticleSystem::update(double delta, RandomNumberGenerator& rng) {
  if (delta < 0.0) delta = 0.0;
  const ParticleSettings& s = settings;
  const float dt = static_cast<float>(delta);
  for (Particle& particle : particles_) {
    if (!particle.alive) continue;
    particle.age += delta;
    if (particle.age >= s.lifetime) {
      particle.alive = false;
      continue;
    }
    particle.velocity += s.gravity * dt;
    if (s.damping > 0.0f) {
      const float speed = particle.velocity.length();
      // Stops at zero so that strong damping cannot turn the particle round: at speed 100 and
      // damping 300, a step of 0.1 s leaves 70 and one of 0.5 s leaves 0.
      const float slower = std::max(speed - s.damping * dt, 0.0f);
      particle.velocity = speed > 0.0f ? particle.velocity * (slower / speed) : Vec2();
    }
    particle.position += particle.velocity * dt;
  }
  // With no slots the modulo below would divide by zero, and with a zero lifetime every emission
  // would be due at once and the loop would not end.
  if (!emitting_ || particles_.empty() || s.lifetime <= 0.0) {
    if (s.lifetime <= 0.0) emitting_ = false;
    return;
  }

  time_ += delta;
  const int amount = static_cast<int>(particles_.size());
  // With 8 slots, a lifetime of 1 s and explosiveness 0, emission 10 fills slot 2 in the second
  // cycle, at 0.25 + 1 = 1.25 s.
  auto emission_time = [&](long long n) {
    return emission_offset(static_cast<int>(n % amount)) +
           static_cast<double>(n / amount) * s.lifetime;
  };
  // Emissions that would already be dead again are skipped (a long stall, a big step).
  if (!s.one_shot) {
    while (emission_time(next_emission_) <= time_ - s.lifetime) ++next_emission_;
  }
  while (emission_time(next_emission_) <= time_) {
    if (s.one_shot && next_emission_ >= amount) break;
    const double age = time_ - emission_time(next_emission_);
    emit(static_cast<int>(next_emission_ % amount), age, rng);
    ++next_emission_;
  }
  if (s.one_shot && next_emission_ >= amount) emitting_ = false;
}

}  // namespace engine
