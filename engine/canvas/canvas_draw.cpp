#include "engine/canvas/canvas_draw.h"

#include <algorithm>

#include "engine/gfx/effects.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/shapes.h"
#include "engine/gfx/style_box.h"

namespace engine {

void CanvasDraw::rect(const Rect2& rect, const Color& color) const {
  draw_rect_with(renderer_, material_, rect, color * modulate_, transform_);
}

void CanvasDraw::texture(const Texture& texture, const Rect2& rect, const Color& color,
                         const Rect2& source, bool flip_h, bool flip_v) const {
  draw_texture_with(renderer_, material_, texture, rect, transform_, color * modulate_, source,
                    flip_h, flip_v);
}

void CanvasDraw::panel(const Rect2& rect, const StyleBox& style) const {
  if (!material_ || material_->get_effect() != Material::Effect::SWIRL) {
    renderer_.draw_panel(rect, style, transform_, modulate_);
    return;
  }
  // A swirl recolours the panel's own shape, so its rounded corners stay rounded.
  Mesh mesh;
  append_panel(mesh, rect, style);
  const double time = renderer_.get_time();
  for (Vertex& vertex : mesh.vertices) {
    if (!(vertex.color == style.bg_color)) continue;  // the fill only, not border or shadow
    const Vec2 uv((vertex.position.x - rect.position.x) / std::max(rect.size.x, 1.0f),
                  (vertex.position.y - rect.position.y) / std::max(rect.size.y, 1.0f));
    vertex.color = swirl_color(*material_, uv, time).with_alpha(vertex.color.a);
  }
  mesh.modulate(modulate_);
  renderer_.draw_geometry(mesh, {}, transform_);
}

void CanvasDraw::polygon(std::span<const Vec2> points, const Color& color) const {
  renderer_.draw_polygon(points, color * modulate_, transform_);
}

void CanvasDraw::polyline(std::span<const Vec2> points, float width, const Color& color,
                          bool closed) const {
  renderer_.draw_polyline(points, width, color * modulate_, transform_, closed);
}

void CanvasDraw::geometry(const Mesh& mesh, const Texture& texture, BlendMode blend) const {
  if (modulate_ == WHITE) {
    renderer_.draw_geometry(mesh, texture, transform_, blend);
    return;
  }
  Mesh tinted = mesh;
  tinted.modulate(modulate_);
  renderer_.draw_geometry(tinted, texture, transform_, blend);
}

}  // namespace engine
