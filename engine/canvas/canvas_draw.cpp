/*
 * Forwards each shape to the renderer with the item's transform, and its modulate multiplied in or
 * passed along. rect() and texture() also hand over the material; polygon(), polyline() and
 * geometry() do not. panel() looks at the material only for the swirl effect.
 */
#include "engine/canvas/canvas_draw.h"

#include "engine/gfx/effects.h"
#include "engine/gfx/material.h"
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
  // With no material, or one with another effect, the panel is drawn plainly in a single call.
  if (!material_ || material_->get_effect() != Material::Effect::SWIRL) {
    renderer_.draw_panel(rect, style, transform_, modulate_);
    return;
  }
  // Shadow under, the swirl as the fill, the border on top.
  StyleBox under = style;
  // Without centre and border, only the shadow is left of this pass.
  under.draw_center = false;
  under.border_width = {0, 0, 0, 0};
  renderer_.draw_panel(rect, under, transform_, modulate_);
  if (style.draw_center) {
    // The swirl is given white, so of bg_color only the alpha counts here.
    draw_swirl_panel(renderer_, *material_, rect, style.corner_radius,
                     WHITE.with_alpha(style.bg_color.a) * modulate_, transform_);
  }
  StyleBox over = style;
  over.draw_center = false;
  // The shadow is already down; drawing it again would darken it and cover the swirl's
  // surroundings twice.
  over.shadow_size = 0.0f;
  renderer_.draw_panel(rect, over, transform_, modulate_);
}

void CanvasDraw::polygon(std::span<const Vec2> points, const Color& color) const {
  renderer_.draw_polygon(points, color * modulate_, transform_);
}

void CanvasDraw::polyline(std::span<const Vec2> points, float width, const Color& color,
                          bool closed) const {
  renderer_.draw_polyline(points, width, color * modulate_, transform_, closed);
}

void CanvasDraw::geometry(const Mesh& mesh, const Texture& texture, BlendMode blend) const {
  renderer_.draw_geometry(mesh, texture, transform_, blend, modulate_);
}

}  // namespace engine
