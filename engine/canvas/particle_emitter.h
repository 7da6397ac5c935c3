// ParticleEmitter: a Node2D that runs a CPU particle system each frame and draws its
// particles as small squares, or as its texture, tinted by each particle's colour.
//
//   auto* sparks = view->add_child(std::make_unique<engine::ParticleEmitter>("Sparks"));
//   sparks->settings().one_shot = true;
//   sparks->settings().amount = 16;
//   sparks->restart();                                   // one burst
//   sparks->finished.connect(sparks, [sparks] { sparks->queue_free(); });
//
// Particles live in the emitter's own coordinates (they move with it). Random draws come
// from the global generator unless a test hands it a seeded one.
#pragma once

#include <memory>

#include "engine/canvas/node_2d.h"
#include "engine/gfx/particles.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/texture.h"

namespace engine {

class RandomNumberGenerator;

class ParticleEmitter : public Node2D {
 public:
  explicit ParticleEmitter(std::string name = {});

  // Simulation
  ParticleSettings& settings() { return system_.settings; }
  const ParticleSystem& system() const { return system_; }
  void set_emitting(bool emitting) { system_.set_emitting(emitting); }
  bool is_emitting() const { return system_.is_emitting(); }
  void restart();
  // A new emitter with the same settings, look, placement and colour, not yet emitting: the
  // rooms keep one emitter as a template and burst copies of it where something happens.
  std::unique_ptr<ParticleEmitter> duplicate() const;
  void set_random(RandomNumberGenerator* rng) { rng_ = rng; }
  // A one-shot burst is over (every particle has died).
  Signal<> finished;

  // Look
  void set_texture(Texture texture) { texture_ = std::move(texture); }
  void set_particle_size(float size) { particle_size_ = size; }
  void set_blend_mode(BlendMode blend) { blend_ = blend; }

  void process(double delta) override;
  void draw(CanvasDraw& canvas) override;

 private:
  ParticleSystem system_;
  RandomNumberGenerator* rng_;
  Texture texture_;
  float particle_size_ = 6.0f;  // side of an untextured particle at scale 1
  BlendMode blend_ = BlendMode::MIX;
  bool burst_running_ = false;  // a one-shot burst started and has not finished yet
};

}  // namespace engine
