// Shape builders: the CPU geometry of panels, polygons and lines, added to a Mesh.
//
// Pure functions of their inputs so that they can be checked without a window. Outlines go
// clockwise on screen (y down), starting at the top-left corner.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/gfx/mesh.h"

namespace engine {

struct StyleBox;

// The outline of a rectangle with rounded corners; radii are shrunk so that neighbouring
// corners never overlap. Every corner gives `detail` + 1 points (a zero radius repeats its
// corner point), so two outlines of the same detail line up point for point.
std::vector<Vec2> rounded_rect_outline(const Rect2& rect, const std::array<float, 4>& radii,
                                       int detail);

// A panel: shadow first, then the fill, then the border on top.
void append_panel(Mesh& mesh, const Rect2& rect, const StyleBox& style);

// A filled simple polygon (convex or not, either winding), triangulated by ear clipping. With
// `uvs` of the same length as `points` the vertices take them. Fewer than 3 points add nothing.
void append_polygon(Mesh& mesh, std::span<const Vec2> points, const Color& color,
                    std::span<const Vec2> uvs = {});

// A line of the given width through the points, with mitred joins (a sharp turn falls back to
// a bevel so that no spike shoots out). Closed lines join the last point to the first.
void append_polyline(Mesh& mesh, std::span<const Vec2> points, float width, const Color& color,
                     bool closed = false);

// A quad with a texture region: corners of `rect` map to the uv rectangle `uv_rect`.
void append_rect(Mesh& mesh, const Rect2& rect, const Color& color,
                 const Rect2& uv_rect = Rect2(0, 0, 1, 1));

// Twice the signed area (positive when clockwise on screen).
float polygon_signed_area2(std::span<const Vec2> points);

}  // namespace engine
