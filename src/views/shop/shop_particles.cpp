#include "views/shop/shop_particles.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/gfx/texture_cache.h"

namespace {

// A one-shot burst of `amount`, all at once, each living `lifetime` seconds.
std::unique_ptr<engine::ParticleEmitter> burst_make(engine::TextureCache& textures,
                                                    const std::string& name,
                                                    const std::string& texture, int amount,
                                                    double lifetime) {
  auto emitter = std::make_unique<engine::ParticleEmitter>(name);
  emitter->set_texture(textures.get(texture));
  engine::ParticleSettings& settings = emitter->settings();
  settings.one_shot = true;
  settings.amount = amount;
  settings.lifetime = lifetime;
  settings.explosiveness = 1.0f;
  settings.direction = {0.0f, -1.0f};
  settings.spread_degrees = 180.0f;
  emitter->set_emitting(false);
  return emitter;
}

// The colour fades out over the particle's life.
engine::Gradient fade_out(const engine::Color& colour) {
  engine::Color gone = colour;
  gone.a = 0.0f;
  return engine::Gradient::even({colour, colour, gone}, engine::Gradient::Interpolation::LINEAR);
}

}  // namespace

std::unique_ptr<engine::ParticleEmitter> booster_dust_make(engine::TextureCache& textures) {
  auto dust = burst_make(textures, "Dust", "fx/smoke.png", 16, 0.7);
  engine::ParticleSettings& settings = dust->settings();
  settings.shape = engine::EmissionShape::BOX;
  settings.box_extents = {70.0f, 6.0f};
  settings.spread_degrees = 85.0f;  // out to both sides as much as up
  settings.speed_min = 60.0f;
  settings.speed_max = 220.0f;
  settings.gravity = {0.0f, 40.0f};
  settings.damping = 120.0f;
  settings.scale_min = 0.6f;
  settings.scale_max = 1.3f;
  settings.color_ramp = fade_out(engine::Color(0.86f, 0.8f, 0.7f, 0.75f));
  return dust;
}

std::unique_ptr<engine::ParticleEmitter> booster_open_sparks_make(engine::TextureCache& textures) {
  auto sparks = burst_make(textures, "OpenSparks", "fx/spark.png", 40, 0.45);
  engine::ParticleSettings& settings = sparks->settings();
  settings.speed_min = 420.0f;
  settings.speed_max = 950.0f;
  settings.gravity = {0.0f, 400.0f};
  settings.damping = 900.0f;
  settings.scale_min = 0.6f;
  settings.scale_max = 1.4f;
  settings.initial_color_ramp =
      engine::Gradient::even({engine::Color(1.0f, 0.86f, 0.35f), engine::Color(1.0f, 0.98f, 0.8f)},
                             engine::Gradient::Interpolation::LINEAR);
  settings.color_ramp = fade_out(engine::WHITE);
  sparks->set_blend_mode(engine::BlendMode::ADD);
  return sparks;
}

std::unique_ptr<engine::ParticleEmitter> booster_open_glow_make(engine::TextureCache& textures) {
  auto glow = burst_make(textures, "OpenGlow", "fx/glow.png", 14, 0.45);
  engine::ParticleSettings& settings = glow->settings();
  settings.shape = engine::EmissionShape::BOX;
  settings.box_extents = {40.0f, 50.0f};
  settings.speed_min = 60.0f;
  settings.speed_max = 260.0f;
  settings.gravity = {};
  settings.damping = 300.0f;
  settings.scale_min = 2.5f;
  settings.scale_max = 5.0f;
  settings.color_ramp = fade_out(engine::Color(1.0f, 0.95f, 0.8f, 0.8f));
  glow->set_blend_mode(engine::BlendMode::ADD);
  return glow;
}

std::unique_ptr<engine::ParticleEmitter> booster_click_hint_make(engine::TextureCache& textures) {
  auto hint = burst_make(textures, "ClickHint", "fx/spark.png", 12, 0.6);
  engine::ParticleSettings& settings = hint->settings();
  // Twelve points on a ring around the pack, each twinkling outwards.
  std::vector<engine::EmissionPoint> ring;
  for (int i = 0; i < 12; ++i) {
    const float angle = static_cast<float>(i) * 2.0f * static_cast<float>(M_PI) / 12.0f;
    const engine::Vec2 out{std::cos(angle), std::sin(angle)};
    ring.push_back({{out.x * 120.0f, out.y * 150.0f}, out});
  }
  settings.shape = engine::EmissionShape::DIRECTED_POINTS;
  settings.points = std::move(ring);
  settings.speed_min = 30.0f;
  settings.speed_max = 60.0f;
  settings.gravity = {};
  settings.scale_min = 0.7f;
  settings.scale_max = 1.0f;
  settings.color_ramp = engine::Gradient::even(
      {engine::Color(1.0f, 1.0f, 0.85f, 0.0f), engine::Color(1.0f, 0.95f, 0.6f, 1.0f),
       engine::Color(1.0f, 0.9f, 0.5f, 0.0f)},
      engine::Gradient::Interpolation::LINEAR);
  hint->set_blend_mode(engine::BlendMode::ADD);
  return hint;
}

std::unique_ptr<engine::ParticleEmitter> booster_spin_burst_make(engine::TextureCache& textures) {
  auto burst = burst_make(textures, "BoosterSpinBurst", "fx/spark.png", 24, 0.6);
  engine::ParticleSettings& settings = burst->settings();
  settings.shape = engine::EmissionShape::BOX;
  settings.box_extents = {70.0f, 90.0f};
  settings.speed_min = 120.0f;
  settings.speed_max = 380.0f;
  settings.gravity = {0.0f, 250.0f};
  settings.damping = 200.0f;
  settings.scale_min = 0.5f;
  settings.scale_max = 1.1f;
  settings.initial_color_ramp = engine::Gradient::even(
      {engine::Color(0.62f, 0.86f, 1.0f), engine::WHITE, engine::Color(1.0f, 0.9f, 0.5f)},
      engine::Gradient::Interpolation::CONSTANT);
  settings.color_ramp = fade_out(engine::WHITE);
  return burst;
}

std::unique_ptr<engine::ParticleEmitter> paint_burst_make(engine::TextureCache& textures) {
  auto burst = burst_make(textures, "PaintBurst", "fx/confetti.png", 36, 1.0);
  engine::ParticleSettings& settings = burst->settings();
  settings.shape = engine::EmissionShape::BOX;
  settings.box_extents = {40.0f, 40.0f};
  settings.speed_min = 150.0f;
  settings.speed_max = 420.0f;
  settings.gravity = {0.0f, 520.0f};
  settings.damping = 60.0f;
  settings.scale_min = 0.6f;
  settings.scale_max = 1.2f;
  return burst;
}

std::unique_ptr<engine::ParticleEmitter> cards_remove_particles_make(
    engine::TextureCache& textures) {
  auto scraps = burst_make(textures, "CardsRemoveParticles", "fx/confetti.png", 10, 0.9);
  engine::ParticleSettings& settings = scraps->settings();
  settings.shape = engine::EmissionShape::BOX;
  settings.box_extents = {110.0f, 6.0f};
  settings.spread_degrees = 50.0f;
  settings.speed_min = 200.0f;
  settings.speed_max = 520.0f;
  settings.gravity = {0.0f, 900.0f};
  settings.scale_min = 0.5f;
  settings.scale_max = 1.0f;
  settings.initial_color_ramp =
      engine::Gradient::even({engine::Color(0.93f, 0.9f, 0.84f), engine::Color(0.75f, 0.72f, 0.68f),
                              engine::Color(0.55f, 0.5f, 0.48f)},
                             engine::Gradient::Interpolation::CONSTANT);
  return scraps;
}
