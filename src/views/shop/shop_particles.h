// The shop's particle emitters, each made not emitting for its owner to restart: the pack's
// dust (its drop and its clicks), its two opening bursts and its click hint, and the shop's
// templates that bursts are copied from (a spinning pack, a paint, the removal's litter).
//
//   engine::ParticleEmitter* dust = view->add_child(booster_dust_make(stage.textures()));
//   dust->settings().amount = 20;
//   dust->restart();
#pragma once

#include <memory>

#include "engine/canvas/particle_emitter.h"

namespace engine {
class TextureCache;
}  // namespace engine

// Puffs that rise from under the pack when it lands or is clicked.
std::unique_ptr<engine::ParticleEmitter> booster_dust_make(engine::TextureCache& textures);
// The pack bursting open: gold sparks flung out, and soft light puffing from its centre. Both
// are over within half a second, before the opened pack's view goes.
std::unique_ptr<engine::ParticleEmitter> booster_open_sparks_make(engine::TextureCache& textures);
std::unique_ptr<engine::ParticleEmitter> booster_open_glow_make(engine::TextureCache& textures);
// A ring of twinkles around the pack that asks for a click.
std::unique_ptr<engine::ParticleEmitter> booster_click_hint_make(engine::TextureCache& textures);
// The burst at a pack that spins away in a reroll.
std::unique_ptr<engine::ParticleEmitter> booster_spin_burst_make(engine::TextureCache& textures);
// Flecks of paint; the shop sets their colours to the paint's three.
std::unique_ptr<engine::ParticleEmitter> paint_burst_make(engine::TextureCache& textures);
// Scraps that fly up from the removal when cards are held or removed (amount set per burst).
std::unique_ptr<engine::ParticleEmitter> cards_remove_particles_make(
    engine::TextureCache& textures);
