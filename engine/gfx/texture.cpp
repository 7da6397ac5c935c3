/*
 * Keeps each picture in one reference-counted Resource that all copies of a handle share, so work
 * done through one copy shows in the others. A deferred picture starts with its size and its
 * callbacks: prepare() may run the renderer-free one ahead of time, and native() runs the other
 * and stores what it gives. Once `renderer_life` has expired, the picture is neither drawn nor
 * destroyed here.
 */
#include "engine/gfx/texture.h"

#include <SDL.h>

namespace engine {

struct Texture::Resource {
  int width = 0;
  int height = 0;
  bool render_target = false;
  SDL_Texture* native = nullptr;
  std::function<SDL_Texture*()> make_native;  // a deferred picture not yet made
  std::function<void()> prepare;              // its renderer-free part, not yet run
  std::weak_ptr<void> renderer_life;

  // SDL frees a renderer's textures along with it, so destroying `native` after that would free it
  // twice.
  ~Resource() {
    if (native && !renderer_life.expired()) SDL_DestroyTexture(native);
  }
};

int Texture::width() const {
  return resource_ ? resource_->width : 0;
}
int Texture::height() const {
  return resource_ ? resource_->height : 0;
}
bool Texture::is_render_target() const {
  return resource_ && resource_->render_target;
}

SDL_Texture* Texture::native() const {
  if (!resource_ || resource_->renderer_life.expired()) return nullptr;
  if (resource_->make_native) {
    // Emptied before the call, so the maker is not run again: if it gives null, later calls return
    // null at once.
    const auto make = std::move(resource_->make_native);
    resource_->make_native = nullptr;
    // A preparation not run by now is dropped, and a later prepare() does nothing.
    resource_->prepare = nullptr;
    resource_->native = make();
  }
  return resource_->native;
}

bool Texture::is_pending() const {
  return resource_ && resource_->make_native != nullptr;
}

void Texture::prepare() const {
  if (!resource_ || !resource_->prepare) return;
  const auto prepare = std::move(resource_->prepare);
  resource_->prepare = nullptr;
  prepare();
}

Texture Texture::make(int width, int height, bool render_target, SDL_Texture* native,
                      std::weak_ptr<void> renderer_life) {
  Texture texture;
  texture.resource_ = std::make_shared<Resource>();
  texture.resource_->width = width;
  texture.resource_->height = height;
  texture.resource_->render_target = render_target;
  texture.resource_->native = native;
  texture.resource_->renderer_life = std::move(renderer_life);
  return texture;
}

Texture Texture::make_deferred(int width, int height, std::function<SDL_Texture*()> make,
                               std::weak_ptr<void> renderer_life, std::function<void()> prepare) {
  Texture texture = Texture::make(width, height, false, nullptr, std::move(renderer_life));
  texture.resource_->make_native = std::move(make);
  texture.resource_->prepare = std::move(prepare);
  return texture;
}

}  // namespace engine
