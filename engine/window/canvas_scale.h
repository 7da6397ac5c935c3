// The logical canvas: always 1080 px high, as wide as the window's aspect makes it.
//
// Layouts are written for a 1080-high canvas; the window maps it to its pixels with one
// uniform scale, so a wider window shows more canvas to the sides instead of stretching.
#pragma once

#include "engine/core/math2d.h"

namespace engine {

inline constexpr float CANVAS_HEIGHT = 1080.0f;

// The canvas size for an output of `pixels` (a zero height gives a 1920 by 1080 canvas).
Vec2 canvas_size_for(Vec2i pixels);
// Canvas positions to output pixels.
Transform2D canvas_transform_for(Vec2i pixels);

}  // namespace engine
