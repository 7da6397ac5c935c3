// NullRenderer: a Renderer that draws nothing, for headless runs and tests.
//
// It keeps the same bookkeeping as a real renderer (texture sizes, the current target, the
// counters of Renderer::stats), so code that draws can be checked without a window.
#pragma once

#include "engine/gfx/renderer.h"

namespace engine {

class NullRenderer : public Renderer {
 public:
  // `output` is the size it pretends to draw into when no target is set.
  explicit NullRenderer(Vec2 output = {1920, 1080}) : output_(output) {}

  // Frame
  void clear(const Color&) override { ++stats_.clears; }
  void present() override { ++stats_.presents; }
  Vec2 output_size() const override;

  // Textures and targets
  Texture create_texture(const Image& image) override;
  // Only the size: nothing here ever looks at the pixels.
  Texture create_texture_deferred(int width, int height,
                                  std::function<std::optional<Image>()> load) override;
  Texture create_render_target(int width, int height) override;
  void set_target(const Texture& target) override;
  Image read_pixels() override;

 protected:
  void submit(std::span<const Vertex>, std::span<const int>, const Texture&, BlendMode) override {}
  void apply_clip(const std::optional<Rect2>&) override {}

 private:
  Vec2 output_;
};

}  // namespace engine
