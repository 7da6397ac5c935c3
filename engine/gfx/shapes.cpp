/*
 * Turns rounded panels, polygons, lines and rectangles into coloured triangles appended to a
 * caller's Mesh. Nothing already in the mesh is changed: new triangles index from the position
 * where the new vertices begin, so many shapes can share one mesh, and later shapes come after
 * earlier ones. Panels are built from rounded outlines, which are filled as fans or joined in
 * pairs as rings. Free polygons go through ear clipping instead, since a fan from the centre is
 * right only for convex outlines. No state is kept between calls.
 */
#include "engine/gfx/shapes.h"

#include <algorithm>
#include <numbers>

#include "engine/gfx/style_box.h"

namespace engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

// A fan from the centre of a convex outline.
void append_convex_fill(Mesh& mesh, const std::vector<Vec2>& outline, const Color& color) {
  if (outline.size() < 3) return;
  Vec2 center;
  for (Vec2 point : outline) center += point;
  center = center / static_cast<float>(outline.size());
  const int middle = mesh.add(center, color);
  // The outline's indices start after the centre vertex, so this is read once the centre has been
  // added.
  const int first = static_cast<int>(mesh.vertices.size());
  for (Vec2 point : outline) mesh.add(point, color);
  const int count = static_cast<int>(outline.size());
  for (int i = 0; i < count; ++i) mesh.triangle(middle, first + i, first + (i + 1) % count);
}

// The band between two outlines of the same point count.
void append_ring(Mesh& mesh, const std::vector<Vec2>& outer, const Color& outer_color,
                 const std::vector<Vec2>& inner, const Color& inner_color) {
  // Points are paired by index, so both outlines must start at the same corner and run the same
  // way round. Vertices are interleaved: pair i has its outer point at first + 2i and its inner
  // point right after it.
  const int count = static_cast<int>(std::min(outer.size(), inner.size()));
  if (count < 3) return;
  const int first = static_cast<int>(mesh.vertices.size());
  for (int i = 0; i < count; ++i) {
    mesh.add(outer[i], outer_color);
    mesh.add(inner[i], inner_color);
  }
  for (int i = 0; i < count; ++i) {
    const int next = (i + 1) % count;
    const int o0 = first + 2 * i, i0 = o0 + 1;
    const int o1 = first + 2 * next, i1 = o1 + 1;
    mesh.triangle(o0, o1, i1);
    mesh.triangle(o0, i1, i0);
  }
}

// Expects a, b, c in positive-area order; the reverse order would reject inner points. A point
// exactly on an edge counts as inside.
bool point_in_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  const float d1 = (b - a).cross(p - a);
  const float d2 = (c - b).cross(p - b);
  const float d3 = (a - c).cross(p - c);
  return d1 >= 0.0f && d2 >= 0.0f && d3 >= 0.0f;
}

}  // namespace

// Gives 4 * (detail + 1) points even where a radius is zero, whose corner then repeats one point.
// Two outlines of equal detail therefore match point for point, as append_ring needs.
std::vector<Vec2> rounded_rect_outline(const Rect2& rect, const std::array<float, 4>& radii,
                                       int detail) {
  detail = std::max(detail, 1);
  const float w = rect.size.x, h = rect.size.y;
  std::array<float, 4> r;
  for (int i = 0; i < 4; ++i) r[i] = std::max(radii[i], 0.0f);
  // Shrink all radii together until neighbouring corners fit along every side.
  float fit = 1.0f;
  auto limit = [&fit](float side, float sum) {
    // With a side of 100 and radii of 80 and 80, the sum is 160 and fit becomes 0.625, making both
    // radii 50. The second test avoids dividing by zero when a negative side meets square corners.
    if (sum > side && sum > 0.0f) fit = std::min(fit, side / sum);
  };
  limit(w, r[0] + r[1]);
  limit(w, r[3] + r[2]);
  limit(h, r[0] + r[3]);
  limit(h, r[1] + r[2]);
  for (float& radius : r) radius *= fit;

  const Vec2 p = rect.position;
  const Vec2 centers[4] = {{p.x + r[0], p.y + r[0]},
                           {p.x + w - r[1], p.y + r[1]},
                           {p.x + w - r[2], p.y + h - r[2]},
                           {p.x + r[3], p.y + h - r[3]}};
  // Each corner sweeps a quarter turn from its start angle. With y pointing down, corner 0 goes
  // from the left side to the top, and the corners follow clockwise from the top left.
  const float start_angles[4] = {PI, 1.5f * PI, 0.0f, 0.5f * PI};
  std::vector<Vec2> outline;
  outline.reserve(static_cast<std::size_t>(4 * (detail + 1)));
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= detail; ++step) {
      const float angle = start_angles[corner] + 0.5f * PI * static_cast<float>(step) / detail;
      outline.push_back(centers[corner] + Vec2::from_angle(angle) * r[corner]);
    }
  }
  return outline;
}

// Appends the shadow first, then the centre and the border, so that in drawing order the panel
// covers its shadow.
void append_panel(Mesh& mesh, const Rect2& rect, const StyleBox& style) {
  const int detail = style.corner_detail;
  if (style.shadow_size > 0.0f && style.shadow_color.a > 0.0f) {
    const Rect2 shadow_rect(rect.position + style.shadow_offset, rect.size);
    std::array<float, 4> grown_radii = style.corner_radius;
    // Growing the radii as much as the rectangle keeps the corner centres in place, so the fading
    // band has an even width around the corners.
    for (float& radius : grown_radii) radius += style.shadow_size;
    const auto inner = rounded_rect_outline(shadow_rect, style.corner_radius, detail);
    const auto outer =
        rounded_rect_outline(shadow_rect.grown(style.shadow_size), grown_radii, detail);
    append_convex_fill(mesh, inner, style.shadow_color);
    append_ring(mesh, outer, style.shadow_color.with_alpha(0.0f), inner, style.shadow_color);
  }

  const auto& bw = style.border_width;
  const auto outer = rounded_rect_outline(rect, style.corner_radius, detail);
  const bool has_border = style.border_color.a > 0.0f &&
                          std::any_of(bw.begin(), bw.end(), [](float w) { return w > 0; });
  if (!has_border) {
    if (style.draw_center) append_convex_fill(mesh, outer, style.bg_color);
    return;
  }
  // Borders wider than the panel leave an inner size of zero, not a negative one.
  const float inner_w = std::max(rect.size.x - bw[0] - bw[2], 0.0f);
  const float inner_h = std::max(rect.size.y - bw[1] - bw[3], 0.0f);
  const Rect2 inner_rect(rect.position + Vec2(bw[0], bw[1]), Vec2(inner_w, inner_h));
  const auto& cr = style.corner_radius;
  // The inner radius loses the thicker of the two borders meeting at that corner: radius 10 with
  // borders 2 and 4 leaves 6, and thicker borders leave a square inner corner.
  const std::array<float, 4> inner_radii = {std::max(cr[0] - std::max(bw[0], bw[1]), 0.0f),
                                            std::max(cr[1] - std::max(bw[2], bw[1]), 0.0f),
                                            std::max(cr[2] - std::max(bw[2], bw[3]), 0.0f),
                                            std::max(cr[3] - std::max(bw[0], bw[3]), 0.0f)};
  const auto inner = rounded_rect_outline(inner_rect, inner_radii, detail);
  // The centre fills only the inner outline, so a translucent border doesn't show the background
  // colour through it.
  if (style.draw_center) append_convex_fill(mesh, inner, style.bg_color);
  append_ring(mesh, outer, style.border_color, inner, style.border_color);
}

// Twice the area, positive for clockwise points with y down. The unit square (0,0), (1,0), (1,1),
// (0,1) gives 2; no points give 0.
float polygon_signed_area2(std::span<const Vec2> points) {
  float sum = 0.0f;
  const std::size_t count = points.size();
  for (std::size_t i = 0; i < count; ++i) sum += points[i].cross(points[(i + 1) % count]);
  return sum;
}

void append_polygon(Mesh& mesh, std::span<const Vec2> points, const Color& color,
                    std::span<const Vec2> uvs) {
  const int count = static_cast<int>(points.size());
  if (count < 3) return;
  // Texture coordinates are used only when there is one for each point; otherwise the whole list
  // is ignored.
  const bool with_uvs = uvs.size() == points.size();
  const int first = static_cast<int>(mesh.vertices.size());
  for (int i = 0; i < count; ++i) mesh.add(points[i], color, with_uvs ? uvs[i] : Vec2());

  // Ear clipping on a clockwise (positive area) order of the points.
  std::vector<int> order(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) order[i] = i;
  // Only the index order is reversed. The vertices stay in the caller's order, so points and mesh
  // indices still correspond.
  if (polygon_signed_area2(points) < 0.0f) std::reverse(order.begin(), order.end());
  while (order.size() > 3) {
    const int n = static_cast<int>(order.size());
    bool clipped = false;
    for (int i = 0; i < n && !clipped; ++i) {
      const int ia = order[(i + n - 1) % n], ib = order[i], ic = order[(i + 1) % n];
      const Vec2 a = points[ia], b = points[ib], c = points[ic];
      if ((b - a).cross(c - b) <= 0.0f) continue;  // reflex or flat corner: not an ear
      bool blocked = false;
      for (int j = 0; j < n && !blocked; ++j) {
        const int other = order[j];
        // The ear's own corners lie on its edges and would otherwise block it.
        if (other == ia || other == ib || other == ic) continue;
        blocked = point_in_triangle(points[other], a, b, c);
      }
      if (blocked) continue;
      mesh.triangle(first + ia, first + ib, first + ic);
      // Cutting the ear's tip leaves a polygon with one point fewer. The scan must then restart,
      // as n and the neighbours are out of date; setting clipped ends it.
      order.erase(order.begin() + i);
      clipped = true;
    }
    if (!clipped) break;  // degenerate outline: the fan below covers what is left
  }
  // After normal clipping three indices remain, and this adds the one last triangle.
  for (std::size_t i = 1; i + 1 < order.size(); ++i)
    mesh.triangle(first + order[0], first + order[i], first + order[i + 1]);
}

void append_polyline(Mesh& mesh, std::span<const Vec2> points, float width, const Color& color,
                     bool closed) {
  const int count = static_cast<int>(points.size());
  if (count < 2 || width <= 0.0f) return;
  const float half = width * 0.5f;
  auto normal_of = [&](int from, int to) {
    const Vec2 d = (points[to] - points[from]).normalized();
    return Vec2(-d.y, d.x);
  };
  const int first = static_cast<int>(mesh.vertices.size());
  for (int i = 0; i < count; ++i) {
    const bool has_prev = closed || i > 0;
    const bool has_next = closed || i + 1 < count;
    // An open line's first point has no previous segment and borrows the next one's normal; its
    // last point reuses the incoming one. Both ends are thus cut square at the point.
    const Vec2 n_in = has_prev ? normal_of((i + count - 1) % count, i) : normal_of(i, i + 1);
    const Vec2 n_out = has_next ? normal_of(i, (i + 1) % count) : n_in;
    Vec2 miter = (n_in + n_out).normalized();
    float length = half;
    if (miter == Vec2()) {
      miter = n_out;  // the line turns straight back
    } else {
      const float cosine = miter.dot(n_out);
      // Dividing by the cosine of half the turn keeps the width constant: at a right angle, width
      // 10 gives 5 / 0.707, about 7.07. Turns beyond 120 degrees are held at twice the half width,
      // the value reached at that limit, so the length doesn't jump.
      length = cosine > 0.5f ? half / cosine : half * 2.0f;  // sharp turns: bevel-like clamp
    }
    mesh.add(points[i] + miter * length, color);
    mesh.add(points[i] - miter * length, color);
  }
  // Neighbouring segments share the vertex pair at their joint. A closed line has one more
  // segment, whose end wraps round to the first pair.
  const int segments = closed ? count : count - 1;
  for (int i = 0; i < segments; ++i) {
    const int a = first + 2 * i, b = first + 2 * ((i + 1) % count);
    mesh.triangle(a, b, b + 1);
    mesh.triangle(a, b + 1, a + 1);
  }
}

void append_rect(Mesh& mesh, const Rect2& rect, const Color& color, const Rect2& uv_rect) {
  const Vec2 p = rect.position, e = rect.end();
  const Vec2 u = uv_rect.position, v = uv_rect.end();
  // The other corners follow clockwise from this index, so the four adds must keep their order.
  const int a = mesh.add(p, color, u);
  mesh.add({e.x, p.y}, color, {v.x, u.y});
  mesh.add(e, color, v);
  mesh.add({p.x, e.y}, color, {u.x, v.y});
  mesh.triangle(a, a + 1, a + 2);
  mesh.triangle(a, a + 2, a + 3);
}

}  // namespace engine
