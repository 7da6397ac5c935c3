// Effects: how a canvas item draws with a Material, made from cheap CPU geometry instead of
// shaders.
//
//   HIGHLIGHT  the picture, then again added on top at "alpha" x 0.35 brightness.
//   OUTLINE    eight copies added around the picture at "alpha", "outline_width" px out.
//   SWIRL      a vertex grid whose colours sweep between "colour_1".."colour_3", turning with
//              time + "spin_rotation", scaled by "paint_zoom"; it tints the picture or fills
//              the rectangle.
//   BLUR       the current target read back, halved ceil("lod") times and stretched over the
//              rectangle (linear filtering does the rest); opacity min("lod", 1).
//   TILT       the picture on a vertex grid turned in depth by "tilt" degrees (x about the
//              vertical axis, y about the horizontal), about "rect_center" (local position,
//              default the middle), with perspective over "rect_size".
//   BREATH     a vertex grid that lifts the top of the picture by "breath_value" and swells
//              the part within "face_radius" of "face_center" (both in 0..1 of the picture).
//   WIPE       while "wipe_active", "wipe_color" sweeps in from the left over WIPE_SECONDS,
//              starting at "wipe_start_time" on the renderer's clock.
// A missing material, or NONE, draws plainly.
#pragma once

#include <array>

#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/texture.h"

namespace engine {

class Renderer;

inline constexpr float WIPE_SECONDS = 0.6f;

// A picture in `rect`, from the pixel region `source` of the texture (empty: all of it).
void draw_texture_with(Renderer& renderer, const Material* material, const Texture& texture,
                       const Rect2& rect, const Transform2D& transform, const Color& modulate,
                       const Rect2& source = {}, bool flip_h = false, bool flip_v = false);

// A filled rectangle (colour rectangles, backdrops, blur layers).
void draw_rect_with(Renderer& renderer, const Material* material, const Rect2& rect,
                    const Color& color, const Transform2D& transform);

// Pieces the effects are made of, open for tests.
// How far a wipe has come, 0..1 (0 when inactive).
float wipe_progress(const Material& material, double time);
// The swirl's colour at `uv` (0..1 over the rectangle) at `time`.
Color swirl_color(const Material& material, Vec2 uv, double time);
// A rows x columns grid over `rect` with uv over `uv_rect`, each vertex coloured `color`.
Mesh grid_mesh(const Rect2& rect, const Rect2& uv_rect, const Color& color, int columns, int rows);
// The same grid with every vertex pulled inside the rounded corners of `radii` (top-left,
// top-right, bottom-right, bottom-left), so the grid covers a rounded panel's shape.
Mesh rounded_grid_mesh(const Rect2& rect, const std::array<float, 4>& radii, const Color& color,
                       int columns, int rows);
// A rounded rectangle filled with the swirl (a paint's panel).
void draw_swirl_panel(Renderer& renderer, const Material& material, const Rect2& rect,
                      const std::array<float, 4>& radii, const Color& modulate,
                      const Transform2D& transform);
// Where a point of `rect` lands under a TILT material.
Vec2 tilt_point(const Material& material, const Rect2& rect, Vec2 point);

}  // namespace engine
