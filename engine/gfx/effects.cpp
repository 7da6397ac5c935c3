#include "engine/gfx/effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include "engine/gfx/image.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/shapes.h"

namespace engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr int GRID_CELLS = 12;

// The grid's own 0..1 coordinate of a vertex (grid_mesh lays vertices out row by row).
Vec2 grid_cell_uv(int index, int columns, int rows) {
  return {static_cast<float>(index % (columns + 1)) / columns,
          static_cast<float>(index / (columns + 1)) / rows};
}

void draw_swirl(Renderer& renderer, const Material& material, const Texture& texture,
                const Rect2& rect, const Rect2& uv, const Transform2D& transform,
                const Color& modulate) {
  Mesh mesh = grid_mesh(rect, uv, modulate, GRID_CELLS, GRID_CELLS);
  const double time = renderer.get_time();
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vec2 cell = grid_cell_uv(static_cast<int>(i), GRID_CELLS, GRID_CELLS);
    mesh.vertices[i].color = swirl_color(material, cell, time) * modulate;
  }
  renderer.draw_geometry(mesh, texture, transform);
}

void draw_blur(Renderer& renderer, const Material& material, const Rect2& rect, const Color& color,
               const Transform2D& transform) {
  const float lod = material.get_float("lod");
  if (!(lod > 0.0f)) return;  // also refuses NaN
  Image behind = renderer.read_pixels();
  if (behind.empty()) return;
  const Vec2 output(static_cast<float>(behind.width()), static_cast<float>(behind.height()));
  const int halvings = static_cast<int>(std::ceil(std::min(lod, 6.0f)));  // 1..6
  for (int i = 0; i < halvings && behind.width() > 1 && behind.height() > 1; ++i)
    behind = behind.resized(std::max(behind.width() / 2, 1), std::max(behind.height() / 2, 1));
  const Texture blurred = renderer.create_texture(behind);
  // Each corner samples the pixel it covers on the output.
  const Transform2D to_output = renderer.get_canvas_transform() * transform;
  Mesh mesh;
  append_rect(mesh, rect, color.with_alpha(color.a * std::min(lod, 1.0f)));
  for (Vertex& vertex : mesh.vertices) {
    const Vec2 pixel = to_output.xform(vertex.position);
    vertex.uv = {pixel.x / output.x, pixel.y / output.y};
  }
  renderer.draw_geometry(mesh, blurred, transform);
}

void draw_tilt(Renderer& renderer, const Material& material, const Texture& texture,
               const Rect2& rect, const Rect2& uv, const Transform2D& transform,
               const Color& modulate) {
  Mesh mesh = grid_mesh(rect, uv, modulate, GRID_CELLS, GRID_CELLS);
  for (Vertex& vertex : mesh.vertices)
    vertex.position = tilt_point(material, rect, vertex.position);
  renderer.draw_geometry(mesh, texture, transform);
}

void draw_breath(Renderer& renderer, const Material& material, const Texture& texture,
                 const Rect2& rect, const Rect2& uv, const Transform2D& transform,
                 const Color& modulate) {
  const float breath = material.get_float("breath_value");
  const Vec2 face = material.get_vec2("face_center", {0.5f, 0.3f});
  const float radius = std::max(material.get_float("face_radius", 0.3f), 0.001f);
  constexpr int cells = 8;
  Mesh mesh = grid_mesh(rect, uv, modulate, cells, cells);
  const float lift = rect.size.y * 0.012f;  // the chest rises about 1 % of the height
  const float swell = rect.size.x * 0.01f;  // and widens a little
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vec2 cell = grid_cell_uv(static_cast<int>(i), cells, cells);
    Vec2 offset(0.0f, -breath * lift * (1.0f - cell.y));
    offset.x = (cell.x - 0.5f) * 2.0f * breath * swell * cell.y;
    const float near_face = std::max(0.0f, 1.0f - (cell - face).length() / radius);
    offset.y -= breath * lift * 0.5f * near_face;
    mesh.vertices[i].position += offset;
  }
  renderer.draw_geometry(mesh, texture, transform);
}

void draw_wipe(Renderer& renderer, const Material& material, const Rect2& rect, const Color& color,
               const Transform2D& transform) {
  renderer.draw_rect(rect, color, transform);
  const float progress = wipe_progress(material, renderer.get_time());
  if (progress <= 0.0f) return;
  const Color wipe = material.get_color("wipe_color", color);
  renderer.draw_rect(Rect2(rect.position, Vec2(rect.size.x * progress, rect.size.y)),
                     wipe.with_alpha(wipe.a * color.a), transform);
}

}  // namespace

float wipe_progress(const Material& material, double time) {
  if (material.get_float("wipe_active") == 0.0f) return 0.0f;
  const double since = time - material.get_float("wipe_start_time");
  const float linear = std::clamp(static_cast<float>(since / WIPE_SECONDS), 0.0f, 1.0f);
  return 1.0f - (1.0f - linear) * (1.0f - linear);  // eases out
}

Color swirl_color(const Material& material, Vec2 uv, double time) {
  const float zoom = std::max(material.get_float("paint_zoom", 1.0f), 0.01f);
  const float spin = material.get_float("spin_rotation");
  // Zoom 3 (the paints' usual value) shows about one turn of a two-armed swirl.
  const Vec2 centered = (uv - Vec2(0.5f, 0.5f)) * (zoom / 3.0f);
  const float radius = centered.length();
  const float angle = centered.angle() + spin + static_cast<float>(time) * 0.4f - radius * 6.0f;
  const float wave = 0.5f + 0.5f * std::sin(angle * 2.0f);  // 0..1, seamless (whole arms)
  const Color a = material.get_color("colour_1", {0.9f, 0.3f, 0.3f});
  const Color b = material.get_color("colour_2", {0.3f, 0.5f, 0.9f});
  const Color c = material.get_color("colour_3", {0.95f, 0.85f, 0.3f});
  return wave < 0.5f ? Color::lerp(a, b, wave * 2.0f) : Color::lerp(b, c, wave * 2.0f - 1.0f);
}

Mesh grid_mesh(const Rect2& rect, const Rect2& uv_rect, const Color& color, int columns, int rows) {
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
  Mesh mesh;
  mesh.vertices.reserve(static_cast<std::size_t>((columns + 1) * (rows + 1)));
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const Vec2 t(static_cast<float>(column) / columns, static_cast<float>(row) / rows);
      mesh.add(rect.position + rect.size * t, color, uv_rect.position + uv_rect.size * t);
    }
  }
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const int a = row * (columns + 1) + column;
      const int b = a + 1, c = a + columns + 1, d = c + 1;
      mesh.triangle(a, b, d);
      mesh.triangle(a, d, c);
    }
  }
  return mesh;
}

Mesh rounded_grid_mesh(const Rect2& rect, const std::array<float, 4>& radii, const Color& color,
                       int columns, int rows) {
  Mesh mesh = grid_mesh(rect, Rect2(0, 0, 1, 1), color, columns, rows);
  // Radii shrink together when they do not fit, as the panel's own outline does.
  float fit = 1.0f;
  const float w = rect.size.x, h = rect.size.y;
  for (auto [side, a, b] : {std::tuple{w, 0, 1}, {w, 3, 2}, {h, 0, 3}, {h, 1, 2}}) {
    const float sum = radii[a] + radii[b];
    if (sum > side && sum > 0.0f) fit = std::min(fit, side / sum);
  }
  const Vec2 p = rect.position, e = rect.end();
  for (Vertex& vertex : mesh.vertices) {
    Vec2& v = vertex.position;
    for (int corner = 0; corner < 4; ++corner) {
      const float r = std::max(radii[corner], 0.0f) * fit;
      if (r <= 0.0f) continue;
      const bool right = corner == 1 || corner == 2, bottom = corner == 2 || corner == 3;
      const Vec2 center(right ? e.x - r : p.x + r, bottom ? e.y - r : p.y + r);
      const bool beyond_x = right ? v.x > center.x : v.x < center.x;
      const bool beyond_y = bottom ? v.y > center.y : v.y < center.y;
      if (!beyond_x || !beyond_y) continue;
      const Vec2 out = v - center;
      if (out.length() > r) v = center + out.normalized() * r;
    }
  }
  return mesh;
}

void draw_swirl_panel(Renderer& renderer, const Material& material, const Rect2& rect,
                      const std::array<float, 4>& radii, const Color& modulate,
                      const Transform2D& transform) {
  constexpr int cells = 16;
  Mesh mesh = rounded_grid_mesh(rect, radii, modulate, cells, cells);
  const double time = renderer.get_time();
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vec2 cell = grid_cell_uv(static_cast<int>(i), cells, cells);
    mesh.vertices[i].color = swirl_color(material, cell, time) * modulate;
  }
  renderer.draw_geometry(mesh, {}, transform);
}

Vec2 tilt_point(const Material& material, const Rect2& rect, Vec2 point) {
  const Vec2 tilt = material.get_vec2("tilt") * (PI / 180.0f);
  const Vec2 center = material.get_vec2("rect_center", rect.center());
  const Vec2 size = material.get_vec2("rect_size", rect.size);
  const Vec2 local = point - center;
  // Turn about the vertical axis, then the horizontal one; z points at the viewer.
  const float x = local.x * std::cos(tilt.x);
  float z = local.x * std::sin(tilt.x);
  const float y = local.y * std::cos(tilt.y);
  z -= local.y * std::sin(tilt.y);
  const float distance = std::max(std::max(size.x, size.y), 1.0f) * 2.0f;
  const float perspective = distance / std::max(distance - z, 1.0f);
  return center + Vec2(x, y) * perspective;
}

void draw_texture_with(Renderer& renderer, const Material* material, const Texture& texture,
                       const Rect2& rect, const Transform2D& transform, const Color& modulate,
                       const Rect2& source, bool flip_h, bool flip_v) {
  if (texture.empty()) return;
  const Material::Effect effect = material ? material->get_effect() : Material::Effect::NONE;
  const Rect2 uv = texture_uv_rect(texture, source, flip_h, flip_v);
  switch (effect) {
    case Material::Effect::SWIRL:
      draw_swirl(renderer, *material, texture, rect, uv, transform, modulate);
      return;
    case Material::Effect::TILT:
      draw_tilt(renderer, *material, texture, rect, uv, transform, modulate);
      return;
    case Material::Effect::BREATH:
      draw_breath(renderer, *material, texture, rect, uv, transform, modulate);
      return;
    case Material::Effect::OUTLINE: {
      const float alpha = material->get_float("alpha");
      if (alpha > 0.0f) {
        const float width = material->get_float("outline_width", 4.0f);
        const Color glow(alpha * 0.6f, alpha * 0.6f, alpha * 0.6f, modulate.a);
        for (int i = 0; i < 8; ++i) {
          const Vec2 offset = Vec2::from_angle(static_cast<float>(i) * PI / 4.0f) * width;
          renderer.draw_texture_rect(texture, Rect2(rect.position + offset, rect.size), transform,
                                     glow, source, flip_h, flip_v, BlendMode::ADD);
        }
      }
      renderer.draw_texture_rect(texture, rect, transform, modulate, source, flip_h, flip_v);
      return;
    }
    case Material::Effect::HIGHLIGHT: {
      renderer.draw_texture_rect(texture, rect, transform, modulate, source, flip_h, flip_v);
      const float alpha = material->get_float("alpha");
      if (alpha > 0.0f) {
        const float amount = 0.35f * alpha;
        renderer.draw_texture_rect(texture, rect, transform,
                                   Color(amount, amount, amount, modulate.a), source, flip_h,
                                   flip_v, BlendMode::ADD);
      }
      return;
    }
    case Material::Effect::BLUR:
    case Material::Effect::WIPE:
    case Material::Effect::NONE:
      renderer.draw_texture_rect(texture, rect, transform, modulate, source, flip_h, flip_v);
      return;
  }
}

void draw_rect_with(Renderer& renderer, const Material* material, const Rect2& rect,
                    const Color& color, const Transform2D& transform) {
  const Material::Effect effect = material ? material->get_effect() : Material::Effect::NONE;
  switch (effect) {
    case Material::Effect::BLUR:
      draw_blur(renderer, *material, rect, color, transform);
      return;
    case Material::Effect::WIPE:
      draw_wipe(renderer, *material, rect, color, transform);
      return;
    case Material::Effect::SWIRL:
      draw_swirl(renderer, *material, {}, rect, Rect2(0, 0, 1, 1), transform, color);
      return;
    case Material::Effect::TILT: {
      Mesh mesh = grid_mesh(rect, Rect2(0, 0, 1, 1), color, GRID_CELLS, GRID_CELLS);
      for (Vertex& v : mesh.vertices) v.position = tilt_point(*material, rect, v.position);
      renderer.draw_geometry(mesh, {}, transform);
      return;
    }
    case Material::Effect::HIGHLIGHT:
    case Material::Effect::OUTLINE:
    case Material::Effect::BREATH:
    case Material::Effect::NONE:
      renderer.draw_rect(rect, color, transform);
      return;
  }
}

}  // namespace engine
