// Renderer: where the canvas draws to. SdlRenderer draws with SDL_Renderer into a window or
// an offscreen target; NullRenderer draws nothing and only counts, for headless runs.
//
// Every drawing call ends as triangles (draw_geometry). Positions are canvas positions: the
// canvas transform maps them to output pixels (the window's 1080-high logical canvas; the
// identity while drawing into a render target, unless the caller sets another).
//
//   renderer.set_canvas_transform(window.canvas_transform());
//   renderer.clear(BLACK);
//   renderer.draw_panel(Rect2(40, 40, 200, 120), style, Transform2D());
//   renderer.present();
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/object.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/texture.h"

namespace engine {

class Image;
struct StyleBox;

enum class BlendMode { MIX, ADD };

// The uv rectangle of a pixel region of `texture` (an empty size: all of it), mirrored as asked.
Rect2 texture_uv_rect(const Texture& texture, const Rect2& source, bool flip_h = false,
                      bool flip_v = false);

class Renderer : public Object {
 public:
  // What went out since the last reset_stats(): the null renderer's record, and the benches'.
  struct Stats {
    int draw_calls = 0;
    int triangles = 0;
    int vertices = 0;
    int clears = 0;
    int presents = 0;
    int target_switches = 0;
  };

  ~Renderer() override = default;

  // Frame
  virtual void clear(const Color& color) = 0;
  virtual void present() = 0;
  // Pixel size of what is drawn into now (the window's drawable area or the render target).
  virtual Vec2 output_size() const = 0;

  // Textures and targets. Failures log and give an empty texture.
  virtual Texture create_texture(const Image& image) = 0;
  // A texture of the given size whose picture `load` gives when it is first drawn (at once
  // here; the SDL renderer waits for the draw, the null renderer never asks). `load` may run
  // on another thread (the SDL renderer decodes pictures side by side).
  virtual Texture create_texture_deferred(int width, int height,
                                          std::function<std::optional<Image>()> load);
  virtual Texture create_render_target(int width, int height) = 0;
  // An empty texture draws into the window again.
  virtual void set_target(const Texture& target) = 0;
  const Texture& get_target() const { return target_; }
  // The pixels of the current target (the null renderer gives an empty image).
  virtual Image read_pixels() = 0;

  // Canvas mapping and clipping (the clip rectangle is in canvas positions).
  void set_canvas_transform(const Transform2D& transform) { canvas_transform_ = transform; }
  const Transform2D& get_canvas_transform() const { return canvas_transform_; }
  void set_clip_rect(std::optional<Rect2> rect);
  const std::optional<Rect2>& get_clip_rect() const { return clip_rect_; }

  // Time in seconds since the game started, for animated effects (set by the frame loop).
  void set_time(double seconds) { time_ = seconds; }
  double get_time() const { return time_; }

  // Drawing. Each call maps the mesh by `transform`, then by the canvas transform; its
  // colours are multiplied by `modulate` on the way (the mesh itself is left as it is).
  void draw_geometry(const Mesh& mesh, const Texture& texture = {},
                     const Transform2D& transform = {}, BlendMode blend = BlendMode::MIX,
                     const Color& modulate = WHITE);
  // `source` is a pixel region of the texture (empty size: the whole texture).
  void draw_texture_rect(const Texture& texture, const Rect2& rect, const Transform2D& transform,
                         const Color& modulate = WHITE, const Rect2& source = {},
                         bool flip_h = false, bool flip_v = false,
                         BlendMode blend = BlendMode::MIX);
  void draw_rect(const Rect2& rect, const Color& color, const Transform2D& transform = {});
  void draw_panel(const Rect2& rect, const StyleBox& style, const Transform2D& transform = {},
                  const Color& modulate = WHITE);
  void draw_polygon(std::span<const Vec2> points, const Color& color,
                    const Transform2D& transform = {});
  void draw_polyline(std::span<const Vec2> points, float width, const Color& color,
                     const Transform2D& transform = {}, bool closed = false);

  // Counters
  const Stats& stats() const { return stats_; }
  void reset_stats() { stats_ = {}; }

 protected:
  // Vertices already in output pixels; called only with at least one triangle.
  virtual void submit(std::span<const Vertex> vertices, std::span<const int> indices,
                      const Texture& texture, BlendMode blend) = 0;
  // The clip rectangle in output pixels, or none.
  virtual void apply_clip(const std::optional<Rect2>& pixel_rect) = 0;

  Stats stats_;
  Texture target_;

 private:
  Transform2D canvas_transform_;
  std::optional<Rect2> clip_rect_;
  double time_ = 0.0;
  std::vector<Vertex> scratch_;  // mapped vertices, reused between calls
  Mesh scratch_mesh_;            // built shapes, reused between calls
};

// Draws into `target` with the given canvas mapping and no clip for as long as it lives, then
// puts the renderer's target, mapping and clip back (nested viewports, screenshots).
class RenderTargetScope {
 public:
  RenderTargetScope(Renderer& renderer, const Texture& target, const Transform2D& canvas);
  ~RenderTargetScope();
  RenderTargetScope(const RenderTargetScope&) = delete;
  RenderTargetScope& operator=(const RenderTargetScope&) = delete;

 private:
  Renderer& renderer_;
  Texture previous_target_;
  Transform2D previous_canvas_;
  std::optional<Rect2> previous_clip_;
};

}  // namespace engine
