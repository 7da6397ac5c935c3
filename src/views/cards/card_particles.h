// Particle set-ups of the card view that are plain data: where the edge burst starts and the
// colours a paint burst draws from.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/gfx/gradient.h"
#include "engine/gfx/particles.h"

// 10 evenly spaced points per edge of a `size` by `size` box centred on the emitter, ends
// included, each pointing outwards: top (left to right), bottom, left (top to bottom), right.
std::vector<engine::EmissionPoint> card_edge_points(float size = 100.0f);

// Nine unblended stops from 0 to 1: each colour, lightened by 0.1 and darkened by 0.1.
engine::Gradient card_paint_ramp(const engine::Color& a, const engine::Color& b,
                                 const engine::Color& c);
