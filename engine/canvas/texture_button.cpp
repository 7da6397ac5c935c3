/*
 * Draws the picture kept for the button's current draw mode, with the mode's enum value as the
 * index into textures_.
 */
#include "engine/canvas/texture_button.h"

#include <utility>

#include "engine/canvas/canvas_draw.h"

namespace engine {

void TextureButton::set_texture(DrawMode mode, Texture texture) {
  textures_[static_cast<int>(mode)] = std::move(texture);
}

const Texture& TextureButton::get_texture(DrawMode mode) const {
  const Texture& own = textures_[static_cast<int>(mode)];
  // The normal picture may be empty too, and draw then shows nothing.
  return own.empty() ? textures_[static_cast<int>(DrawMode::NORMAL)] : own;
}

void TextureButton::draw(CanvasDraw& canvas) {
  const Texture& texture = get_texture(get_draw_mode());
  if (texture.empty()) return;
  canvas.texture(texture, {{}, get_size()}, WHITE, {}, flip_h_);
}

}  // namespace engine
