/*
 * Turns a stretch mode into a target rectangle and a source part of the picture, then draws both
 * with one texture call; tiling builds a mesh instead. The picture comes from the source viewport
 * while that exists, otherwise from the control's own texture.
 */
#include "engine/canvas/texture_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas_draw.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/shapes.h"

namespace engine {

const Texture& TextureRect::get_texture() const {
  if (Viewport* viewport = source_.get()) return viewport->get_texture();
  return texture_;
}

void TextureRect::draw(CanvasDraw& canvas) {
  const Texture& texture = get_texture();
  if (texture.empty()) return;
  const Vec2 size = get_size();
  const Vec2 picture = texture.size();
  Rect2 rect({}, size);
  Rect2 source;
  switch (stretch_) {
    case Stretch::SCALE:
      break;
    case Stretch::TILE:
      draw_tiles(canvas, texture);
      return;
    case Stretch::KEEP:
      rect = Rect2({}, picture);
      break;
    case Stretch::KEEP_CENTERED:
      rect = Rect2((size - picture) * 0.5f, picture);
      break;
    case Stretch::KEEP_ASPECT_CENTERED: {
      // The smaller ratio fits both sides: a 100x100 picture in 200x100 gets scale 1 and starts at
      // x = 50.
      const float scale = std::min(size.x / picture.x, size.y / picture.y);
      rect = Rect2((size - picture * scale) * 0.5f, picture * scale);
      break;
    }
    case Stretch::KEEP_ASPECT_COVERED: {
      // The larger ratio leaves no gap: a 100x100 picture in 200x100 gets scale 2, so 100x50 of it
      // shows, taken from y = 25.
      const float scale = std::max(size.x / picture.x, size.y / picture.y);
      const Vec2 shown = size / scale;  // the part of the picture that fits, in pixels
      source = Rect2((picture - shown) * 0.5f, shown);
      break;
    }
  }
  canvas.texture(texture, rect, WHITE, source, flip_h_, flip_v_);
}

void TextureRect::draw_tiles(CanvasDraw& canvas, const Texture& texture) const {
  const Vec2 size = get_size();
  const Vec2 tile = texture.size();
  Mesh mesh;
  for (float y = 0.0f; y < size.y; y += tile.y) {
    for (float x = 0.0f; x < size.x; x += tile.x) {
      // The last tiles of a row or column are cut, not squeezed.
      const Vec2 part(std::min(tile.x, size.x - x), std::min(tile.y, size.y - y));
      // The last rectangle holds fractions of the tile: for a tile 64 wide in a control 100 wide,
      // the second part is 36 wide and reads 0.5625 of the picture.
      append_rect(mesh, Rect2(x, y, part.x, part.y), WHITE,
                  Rect2(0, 0, part.x / tile.x, part.y / tile.y));
    }
  }
  canvas.geometry(mesh, texture);
}

}  // namespace engine
