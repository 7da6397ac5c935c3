/*
 * Hands out textures that have a size but no native picture, and tracks the target so that size
 * queries answer as they would when drawing. Sizes of zero or less give an empty texture.
 */
#include "engine/gfx/null_renderer.h"

#include <algorithm>

#include "engine/gfx/image.h"

namespace engine {

Vec2 NullRenderer::output_size() const {
  return target_.empty() ? output_ : target_.size();
}

Texture NullRenderer::create_texture(const Image& image) {
  if (image.empty()) return {};
  return Texture::make(image.width(), image.height(), false, nullptr, life());
}

Texture NullRenderer::create_texture_deferred(int width, int height,
                                              std::function<std::optional<Image>()>) {
  if (width <= 0 || height <= 0) return {};
  return Texture::make(width, height, false, nullptr, life());
}

Texture NullRenderer::create_render_target(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  return Texture::make(width, height, true, nullptr, life());
}

void NullRenderer::set_target(const Texture& target) {
  // A texture that is no render target selects the pretended window, and the switch still counts.
  target_ = target.is_render_target() ? target : Texture();
  ++stats_.target_switches;
}

Image NullRenderer::read_pixels() {
  return {};
}

}  // namespace engine
