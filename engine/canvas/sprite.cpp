/*
 * Draws a texture, or a region of it, at its pixel size around the node's origin.
 */
#include "engine/canvas/sprite.h"

#include "engine/canvas/canvas_draw.h"

namespace engine {

Rect2 Sprite::get_rect() const {
  const Vec2 size = region_.size == Vec2() ? texture_.size() : region_.size;
  // Centred, a 40 by 20 picture without offset starts at (-20, -10).
  Vec2 corner = offset_;
  if (centered_) corner -= size * 0.5f;
  return {corner, size};
}

void Sprite::draw(CanvasDraw& canvas) {
  if (texture_.empty()) return;
  canvas.texture(texture_, get_rect(), WHITE, region_, flip_h_, flip_v_);
}

}  // namespace engine
