#include "engine/gfx/sdl_renderer.h"

#include <SDL.h>

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/gfx/image.h"

namespace engine {
namespace {

SDL_BlendMode sdl_blend(BlendMode blend) {
  return blend == BlendMode::ADD ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

void log_sdl_failure(const std::string& what) {
  log_error("[gfx] " + what + ": " + SDL_GetError());
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* own_surface)
    : renderer_(renderer), own_surface_(own_surface) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
  // Our own handles go while their textures still exist (SDL frees the rest with it).
  white_ = {};
  target_ = {};
  SDL_DestroyRenderer(renderer_);
  if (own_surface_) SDL_FreeSurface(own_surface_);
}

std::unique_ptr<SdlRenderer> SdlRenderer::create_for_window(SDL_Window* window, bool software,
                                                            bool vsync) {
  // The software renderer draws straight into the window's own surface; without this SDL may
  // start a GPU renderer just to show that surface.
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  Uint32 flags = SDL_RENDERER_TARGETTEXTURE;
  flags |= software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  if (!renderer && !software) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    log_sdl_failure("fail to create renderer");
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::create_software(int width, int height) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    log_sdl_failure("fail to create drawing surface");
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    log_sdl_failure("fail to create software renderer");
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface));
}

void SdlRenderer::clear(const Color& color) {
  ++stats_.clears;
  SDL_SetRenderDrawColor(renderer_, color.r8(), color.g8(), color.b8(), color.a8());
  SDL_RenderClear(renderer_);
}

void SdlRenderer::present() {
  ++stats_.presents;
  SDL_RenderPresent(renderer_);
}

Vec2 SdlRenderer::output_size() const {
  if (!target_.empty()) return target_.size();
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

Texture SdlRenderer::create_texture(const Image& image) {
  if (image.empty()) return {};
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
  if (!texture) {
    log_sdl_failure("fail to create texture");
    return {};
  }
  SDL_UpdateTexture(texture, nullptr, image.data(), image.pitch());
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return Texture::make(image.width(), image.height(), false, texture, life());
}

Texture SdlRenderer::create_render_target(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, width, height);
  if (!texture) {
    log_sdl_failure("fail to create render target");
    return {};
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  Texture result = Texture::make(width, height, true, texture, life());
  // A new target starts transparent.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, texture);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetRenderTarget(renderer_, previous);
  return result;
}

void SdlRenderer::set_target(const Texture& target) {
  ++stats_.target_switches;
  SDL_Texture* native = target.is_render_target() ? target.native() : nullptr;
  if (SDL_SetRenderTarget(renderer_, native) != 0) {
    log_sdl_failure("fail to set render target");
    native = nullptr;
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  target_ = native ? target : Texture();
}

Image SdlRenderer::read_pixels() {
  const Vec2 size = output_size();
  Image image(static_cast<int>(size.x), static_cast<int>(size.y));
  if (image.empty()) return image;
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.data(),
                           image.pitch()) != 0) {
    log_sdl_failure("fail to read pixels");
    return {};
  }
  return image;
}

bool SdlRenderer::set_vsync(bool enabled) {
  return SDL_RenderSetVSync(renderer_, enabled ? 1 : 0) == 0;
}

void SdlRenderer::submit(std::span<const Vertex> vertices, std::span<const int> indices,
                         const Texture& texture, BlendMode blend) {
  vertices_.resize(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    vertices_[i] = SDL_Vertex{{v.position.x, v.position.y},
                              {v.color.r8(), v.color.g8(), v.color.b8(), v.color.a8()},
                              {v.uv.x, v.uv.y}};
  }
  SDL_Texture* native = texture.native();
  if (!texture.empty() && !native) return;  // its renderer is gone: draw nothing, not a blank
  // SDL's software renderer blends untextured triangles only by mixing; a white texel makes
  // added light work everywhere.
  if (!native && blend == BlendMode::ADD) {
    if (white_.empty()) white_ = create_texture(Image(1, 1, WHITE));
    native = white_.native();
  }
  if (native) SDL_SetTextureBlendMode(native, sdl_blend(blend));
  SDL_SetRenderDrawBlendMode(renderer_, sdl_blend(blend));
  SDL_RenderGeometry(renderer_, native, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderer::apply_clip(const std::optional<Rect2>& pixel_rect) {
  if (!pixel_rect) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect rect{static_cast<int>(std::floor(pixel_rect->position.x)),
                      static_cast<int>(std::floor(pixel_rect->position.y)),
                      static_cast<int>(std::ceil(pixel_rect->size.x)),
                      static_cast<int>(std::ceil(pixel_rect->size.y))};
  SDL_RenderSetClipRect(renderer_, &rect);
}

}  // namespace engine
