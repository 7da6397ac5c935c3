/*
 * Builds the shop's one-shot particle bursts. Each maker passes its texture, amount, lifetime and
 * motion to burst_make, which fills in the shared settings and returns a stopped emitter owned by
 * the caller. Most makers then add colour ramps or a blend mode on top, and the click hint also
 * replaces the emission shape. No state is kept between calls.
 */
#include "views/shop/shop_particles.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/gfx/texture_cache.h"

namespace {

// How a burst's particles start and move: from a box of these half extents (none: a point),
// spread up to `spread` degrees about straight up, at a speed between the two, pulled by
// gravity, slowed by damping, and sized between the two scales.
struct Motion {
  // The makers fill these fields by position, and most are floats, so changing their order would
  // change the bursts without a compile error.
  engine::Vec2 box;
  float spread = 180.0f;
  float speed_min = 0.0f;
  float speed_max = 0.0f;
  engine::Vec2 gravity;
  float damping = 0.0f;
  float scale_min = 1.0f;
  float scale_max = 1.0f;
};

// A one-shot burst of `amount`, all at once, each living `lifetime` seconds.
std::unique_ptr<engine::ParticleEmitter> burst_make(engine::TextureCache& textures,
                                                    const std::string& name,
                                                    const std::string& texture, int amount,
                                                    double lifetime, const Motion& motion) {
  auto emitter = std::make_unique<engine::ParticleEmitter>(name);
  emitter->set_texture(textures.get(texture));
  engine::ParticleSettings& settings = emitter->settings();
  settings.one_shot = true;
  settings.amount = amount;
  settings.lifetime = lifetime;
  settings.explosiveness = 1.0f;
  // A zero box leaves the emission shape at the settings' default.
  if (motion.box != engine::Vec2{}) {
    settings.shape = engine::EmissionShape::BOX;
    settings.box_extents = motion.box;
  }
  // Y grows downward, so this points up. A spread of 180 degrees to either side covers the full
  // circle, while 0 keeps strictly to the direction.
  settings.direction = {0.0f, -1.0f};
  settings.spread_degrees = motion.spread;
  settings.speed_min = motion.speed_min;
  settings.speed_max = motion.speed_max;
  settings.gravity = motion.gravity;
  settings.damping = motion.damping;
  settings.scale_min = motion.scale_min;
  settings.scale_max = motion.scale_max;
  emitter->set_emitting(false);
  return emitter;
}

engine::Gradient ramp(const std::vector<engine::Color>& colours,
                      engine::Gradient::Interpolation mode) {
  return engine::Gradient::even(colours, mode);
}

// The colour fades out over the particle's life.
engine::Gradient fade_out(const engine::Color& colour) {
  // The colour is listed twice before its transparent copy, so with even stops it holds for the
  // first half of the life and fades in the second. Only alpha changes, which keeps the hue to the
  // end.
  engine::Color gone = colour;
  gone.a = 0.0f;
  return ramp({colour, colour, gone}, engine::Gradient::Interpolation::LINEAR);
}

// Linear ramps mix neighbouring colours, while constant ones give only the listed colours.
constexpr auto kBlended = engine::Gradient::Interpolation::LINEAR;
constexpr auto kSteps = engine::Gradient::Interpolation::CONSTANT;

}  // namespace

// The box values are half extents, so puffs start in a strip 140 wide and 12 high. A spread of 85
// degrees lets them leave almost level with the ground, but never downward.
std::unique_ptr<engine::ParticleEmitter> booster_dust_make(engine::TextureCache& textures) {
  // Out to both sides as much as up.
  auto dust = burst_make(textures, "Dust", "fx/smoke.png", 16, 0.7,
                         {{70.0f, 6.0f}, 85.0f, 60.0f, 220.0f, {0.0f, 40.0f}, 120.0f, 0.6f, 1.3f});
  dust->settings().color_ramp = fade_out(engine::Color(0.86f, 0.8f, 0.7f, 0.75f));
  return dust;
}

std::unique_ptr<engine::ParticleEmitter> booster_open_sparks_make(engine::TextureCache& textures) {
  auto sparks = burst_make(textures, "OpenSparks", "fx/spark.png", 40, 0.45,
                           {{}, 180.0f, 420.0f, 950.0f, {0.0f, 400.0f}, 900.0f, 0.6f, 1.4f});
  // The gold comes from the start colour, picked between two shades. The ramp over life is white,
  // so it adds only the fade.
  sparks->settings().initial_color_ramp =
      ramp({engine::Color(1.0f, 0.86f, 0.35f), engine::Color(1.0f, 0.98f, 0.8f)}, kBlended);
  sparks->settings().color_ramp = fade_out(engine::WHITE);
  sparks->set_blend_mode(engine::BlendMode::ADD);
  return sparks;
}

std::unique_ptr<engine::ParticleEmitter> booster_open_glow_make(engine::TextureCache& textures) {
  // Few but large particles, 2.5 to 5 times the texture's size, overlap into one soft light. They
  // have no gravity and live as long as the sparks, 0.45 s.
  auto glow = burst_make(textures, "OpenGlow", "fx/glow.png", 14, 0.45,
                         {{40.0f, 50.0f}, 180.0f, 60.0f, 260.0f, {}, 300.0f, 2.5f, 5.0f});
  glow->settings().color_ramp = fade_out(engine::Color(1.0f, 0.95f, 0.8f, 0.8f));
  glow->set_blend_mode(engine::BlendMode::ADD);
  return glow;
}

std::unique_ptr<engine::ParticleEmitter> booster_click_hint_make(engine::TextureCache& textures) {
  // The empty box leaves the shape to be chosen below, and the spread of 0 keeps each twinkle on
  // its own point's direction.
  auto hint = burst_make(textures, "ClickHint", "fx/spark.png", 12, 0.6,
                         {{}, 0.0f, 30.0f, 60.0f, {}, 0.0f, 0.7f, 1.0f});
  engine::ParticleSettings& settings = hint->settings();
  // Twelve points on a ring around the pack, each twinkling outwards.
  settings.shape = engine::EmissionShape::DIRECTED_POINTS;
  // The count matches the burst's amount of 12, one point per particle, at steps of 30 degrees.
  for (int i = 0; i < 12; ++i) {
    const float angle = static_cast<float>(i) * 2.0f * static_cast<float>(M_PI) / 12.0f;
    const engine::Vec2 out{std::cos(angle), std::sin(angle)};
    // The ring is an ellipse, 120 to the sides and 150 up and down. For i = 3 the angle is 90
    // degrees, so the point is (0, 150), below the centre, and its particle moves straight down.
    settings.points.push_back({{out.x * 120.0f, out.y * 150.0f}, out});
  }
  // Transparent at both ends and opaque in the middle, so a twinkle is brightest halfway through
  // its 0.6 s.
  settings.color_ramp =
      ramp({engine::Color(1.0f, 1.0f, 0.85f, 0.0f), engine::Color(1.0f, 0.95f, 0.6f, 1.0f),
            engine::Color(1.0f, 0.9f, 0.5f, 0.0f)},
           kBlended);
  hint->set_blend_mode(engine::BlendMode::ADD);
  return hint;
}

std::unique_ptr<engine::ParticleEmitter> booster_spin_burst_make(engine::TextureCache& textures) {
  auto burst =
      burst_make(textures, "BoosterSpinBurst", "fx/spark.png", 24, 0.6,
                 {{70.0f, 90.0f}, 180.0f, 120.0f, 380.0f, {0.0f, 250.0f}, 200.0f, 0.5f, 1.1f});
  // Constant steps make each spark pale blue, white or gold, with no mixtures.
  burst->settings().initial_color_ramp = ramp(
      {engine::Color(0.62f, 0.86f, 1.0f), engine::WHITE, engine::Color(1.0f, 0.9f, 0.5f)}, kSteps);
  burst->settings().color_ramp = fade_out(engine::WHITE);
  return burst;
}

std::unique_ptr<engine::ParticleEmitter> paint_burst_make(engine::TextureCache& textures) {
  return burst_make(textures, "PaintBurst", "fx/confetti.png", 36, 1.0,
                    {{40.0f, 40.0f}, 180.0f, 150.0f, 420.0f, {0.0f, 520.0f}, 60.0f, 0.6f, 1.2f});
}

std::unique_ptr<engine::ParticleEmitter> cards_remove_particles_make(
    engine::TextureCache& textures) {
  // With no damping, a scrap shot straight up at 520 against gravity 900 climbs about 150 and
  // peaks after 0.58 s. One at 200 climbs about 22 and is falling past its start after 0.44 s.
  auto scraps =
      burst_make(textures, "CardsRemoveParticles", "fx/confetti.png", 10, 0.9,
                 {{110.0f, 6.0f}, 50.0f, 200.0f, 520.0f, {0.0f, 900.0f}, 0.0f, 0.5f, 1.0f});
  scraps->settings().initial_color_ramp =
      ramp({engine::Color(0.93f, 0.9f, 0.84f), engine::Color(0.75f, 0.72f, 0.68f),
            engine::Color(0.55f, 0.5f, 0.48f)},
           kSteps);
  return scraps;
}
