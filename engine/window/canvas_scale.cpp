/*
 * Maps between output pixels and the fixed-height canvas by height alone: 2560 by 1440 gives a
 * 1920-wide canvas at scale 1.333.
 */
#include "engine/window/canvas_scale.h"

namespace engine {

Vec2 canvas_size_for(Vec2i pixels) {
  if (pixels.x <= 0 || pixels.y <= 0) return {1920.0f, CANVAS_HEIGHT};
  return {static_cast<float>(pixels.x) * CANVAS_HEIGHT / static_cast<float>(pixels.y),
          CANVAS_HEIGHT};
}

Transform2D canvas_transform_for(Vec2i pixels) {
  // The identity keeps the transform invertible.
  if (pixels.x <= 0 || pixels.y <= 0) return {};
  const float scale = static_cast<float>(pixels.y) / CANVAS_HEIGHT;
  return Transform2D::scaling({scale, scale});
}

}  // namespace engine
