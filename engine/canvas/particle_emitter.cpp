/*
 * Runs a particle system as a canvas node: process() advances it, and draw() gathers the live
 * particles into one mesh. The burst flag makes finished fire once per one-shot burst.
 */
#include "engine/canvas/particle_emitter.h"

#include "engine/canvas/canvas_draw.h"
#include "engine/core/random.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/shapes.h"

namespace engine {

ParticleEmitter::ParticleEmitter(std::string name) : Node2D(std::move(name)), rng_(&global_rng()) {}

void ParticleEmitter::restart() {
  system_.restart();
  burst_running_ = system_.settings.one_shot;
}

// Copies settings, look and placement, but not live particles or signal connections. The random
// generator is shared, not copied.
std::unique_ptr<ParticleEmitter> ParticleEmitter::duplicate() const {
  auto copy = std::make_unique<ParticleEmitter>(get_name());
  copy->system_.settings = system_.settings;
  copy->rng_ = rng_;
  copy->texture_ = texture_;
  copy->particle_size_ = particle_size_;
  copy->blend_ = blend_;
  copy->set_position(get_position());
  copy->set_rotation(get_rotation());
  copy->set_scale(get_scale());
  copy->set_modulate(get_modulate());
  copy->set_self_modulate(get_self_modulate());
  copy->set_z_index(get_z_index());
  copy->set_material(get_material_shared());
  copy->set_visible(is_visible());
  return copy;
}

void ParticleEmitter::process(double delta) {
  // Noted before the update, since a burst may end within it.
  if (system_.settings.one_shot && system_.is_emitting()) burst_running_ = true;
  system_.update(delta, *rng_);
  if (burst_running_ && system_.is_finished()) {
    // Cleared before emitting, so a handler that calls restart() keeps the flag it sets.
    burst_running_ = false;
    finished.emit();
  }
}

void ParticleEmitter::draw(CanvasDraw& canvas) {
  if (system_.alive_count() == 0) return;
  const Vec2 base = texture_.empty() ? Vec2(particle_size_, particle_size_) : texture_.size();
  Mesh mesh;
  for (const Particle& particle : system_.particles()) {
    if (!particle.alive) continue;
    const Vec2 size = base * particle.scale;
    // A particle's position is its centre.
    append_rect(mesh, Rect2(particle.position - size * 0.5f, size), system_.color_of(particle));
  }
  canvas.geometry(mesh, texture_, blend_);
}

}  // namespace engine
