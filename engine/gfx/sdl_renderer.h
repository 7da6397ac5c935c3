// SdlRenderer: the Renderer over SDL_Renderer and SDL_RenderGeometry.
//
// It draws into a window (the game, and offscreen-driver windows in tests) or, made with
// create_software, into a surface of its own with SDL's software renderer, which needs no
// video driver at all (benches, pictures).
#pragma once

#include <memory>
#include <vector>

#include "engine/gfx/renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
struct SDL_Vertex;

namespace engine {

class SdlRenderer : public Renderer {
 public:
  // Null (and logged) when SDL cannot make the renderer.
  static std::unique_ptr<SdlRenderer> create_for_window(SDL_Window* window, bool software,
                                                        bool vsync);
  static std::unique_ptr<SdlRenderer> create_software(int width, int height);
  ~SdlRenderer() override;

  // Frame
  void clear(const Color& color) override;
  void present() override;
  Vec2 output_size() const override;

  // Textures and targets
  Texture create_texture(const Image& image) override;
  Texture create_render_target(int width, int height) override;
  void set_target(const Texture& target) override;
  Image read_pixels() override;

  // Vsync can change while running (SDL 2.0.18 and later).
  bool set_vsync(bool enabled);
  SDL_Renderer* native() const { return renderer_; }

 protected:
  void submit(std::span<const Vertex> vertices, std::span<const int> indices,
              const Texture& texture, BlendMode blend) override;
  void apply_clip(const std::optional<Rect2>& pixel_rect) override;

 private:
  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* own_surface);

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* own_surface_ = nullptr;  // the software renderer's canvas, when it has one
  std::vector<SDL_Vertex> vertices_;    // converted vertices, reused between calls
  Texture white_;                       // one white texel for added light without a texture
};

}  // namespace engine
