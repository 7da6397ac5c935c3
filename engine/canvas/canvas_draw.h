// CanvasDraw: what a canvas item's draw() paints with.
//
// The viewport hands one to each item in turn, already set to that item's global transform,
// its final colour (inherited modulate x self_modulate) and its material, so an item draws
// in its own coordinates and never thinks about its parents:
//
//   void Badge::draw(CanvasDraw& canvas) {
//     canvas.panel(Rect2({}, get_size()), style_);
//     canvas.texture(icon_, Rect2(8, 8, 32, 32));
//   }
#pragma once

#include <span>

#include "engine/core/color.h"
#include "engine/core/math2d.h"
#include "engine/gfx/renderer.h"

namespace engine {

class Material;
class Texture;
struct Mesh;
struct StyleBox;

class CanvasDraw {
 public:
  CanvasDraw(Renderer& renderer, const Transform2D& transform, const Color& modulate,
             const Material* material)
      : renderer_(renderer), transform_(transform), modulate_(modulate), material_(material) {}

  // Where and how this item draws
  Renderer& renderer() const { return renderer_; }
  const Transform2D& transform() const { return transform_; }
  const Color& modulate() const { return modulate_; }
  const Material* material() const { return material_; }

  // Shapes in the item's coordinates, coloured by `color` x the item's modulate. The
  // material applies to rect() and texture().
  void rect(const Rect2& rect, const Color& color) const;
  void texture(const Texture& texture, const Rect2& rect, const Color& color = WHITE,
               const Rect2& source = {}, bool flip_h = false, bool flip_v = false) const;
  void panel(const Rect2& rect, const StyleBox& style) const;
  void polygon(std::span<const Vec2> points, const Color& color) const;
  void polyline(std::span<const Vec2> points, float width, const Color& color,
                bool closed = false) const;
  // A mesh of the item's own (its colours are modulated too).
  void geometry(const Mesh& mesh, const Texture& texture, BlendMode blend = BlendMode::MIX) const;

 private:
  Renderer& renderer_;
  Transform2D transform_;
  Color modulate_;
  const Material* material_;
};

}  // namespace engine
