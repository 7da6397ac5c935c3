/*
 * Turns drawing calls into triangles in output pixels and hands them to submit(). The shape calls
 * build a mesh in one reused buffer and pass it to draw_geometry(), which copies its vertices into
 * a second buffer and maps and tints them there. The canvas transform and the clip are state
 * shared by the calls: a clip is mapped when it is set, so the transform must be set first.
 * RenderTargetScope swaps that state, along with the target, for a nested drawing.
 */
#include "engine/gfx/renderer.h"

#include <algorithm>

#include "engine/gfx/image.h"
#include "engine/gfx/shapes.h"

namespace engine {

Rect2 texture_uv_rect(const Texture& texture, const Rect2& source, bool flip_h, bool flip_v) {
  const Vec2 size = texture.size();
  Rect2 uv = source.size == Vec2() || size.x <= 0 || size.y <= 0
                 ? Rect2(0, 0, 1, 1)
                 : Rect2(source.position.x / size.x, source.position.y / size.y,
                         source.size.x / size.x, source.size.y / size.y);
  // A region at x 50, 100 wide, in a texture 200 wide has uv x 0.25 and width 0.5; mirrored, it
  // starts at 0.75 with width -0.5, so it is read right to left.
  if (flip_h) uv = Rect2(uv.position.x + uv.size.x, uv.position.y, -uv.size.x, uv.size.y);
  if (flip_v) uv = Rect2(uv.position.x, uv.position.y + uv.size.y, uv.size.x, -uv.size.y);
  return uv;
}

Texture Renderer::create_texture_deferred(int, int, std::function<std::optional<Image>()> load) {
  // Loads at once and takes the size from the picture itself; a missing or failed load gives an
  // empty texture.
  const std::optional<Image> image = load ? load() : std::nullopt;
  return image ? create_texture(*image) : Texture();
}

void Renderer::set_clip_rect(std::optional<Rect2> rect) {
  clip_rect_ = rect;
  if (!rect) {
    apply_clip(std::nullopt);
    return;
  }
  // The bounding box of the mapped corners (the canvas transform only scales and moves).
  const Vec2 a = canvas_transform_.xform(rect->position);
  const Vec2 b = canvas_transform_.xform(rect->end());
  const Vec2 low(std::min(a.x, b.x), std::min(a.y, b.y));
  const Vec2 high(std::max(a.x, b.x), std::max(a.y, b.y));
  apply_clip(Rect2(low, high - low));
}

void Renderer::draw_geometry(const Mesh& mesh, const Texture& texture, const Transform2D& transform,
                             BlendMode blend, const Color& modulate) {
  if (mesh.empty()) return;
  const Transform2D full = canvas_transform_ * transform;
  scratch_.assign(mesh.vertices.begin(), mesh.vertices.end());
  for (Vertex& vertex : scratch_) vertex.position = full.xform(vertex.position);
  if (!(modulate == WHITE)) {
    for (Vertex& vertex : scratch_) vertex.color = vertex.color * modulate;
  }
  // Counted before the visibility check, so a wholly transparent mesh still adds to the counters
  // without being submitted.
  ++stats_.draw_calls;
  stats_.triangles += mesh.triangle_count();
  stats_.vertices += static_cast<int>(scratch_.size());
  // Wholly transparent, it changes no pixel in either blend: the picture need not even be
  // decoded yet (an intro's buttons before they fade in).
  const bool seen = std::any_of(scratch_.begin(), scratch_.end(),
                                [](const Vertex& vertex) { return vertex.color.a8() > 0; });
  if (seen) submit(scratch_, mesh.indices, texture, blend);
}

void Renderer::draw_texture_rect(const Texture& texture, const Rect2& rect,
                                 const Transform2D& transform, const Color& modulate,
                                 const Rect2& source, bool flip_h, bool flip_v, BlendMode blend) {
  // An empty texture means plain colour to draw_geometry(), so without this a missing picture
  // would show as a filled rectangle.
  if (texture.empty() || texture.width() == 0 || texture.height() == 0) return;
  const Rect2 uv = texture_uv_rect(texture, source, flip_h, flip_v);
  scratch_mesh_.clear();
  append_rect(scratch_mesh_, rect, modulate, uv);
  draw_geometry(scratch_mesh_, texture, transform, blend);
}

void Renderer::draw_rect(const Rect2& rect, const Color& color, const Transform2D& transform) {
  scratch_mesh_.clear();
  append_rect(scratch_mesh_, rect, color);
  draw_geometry(scratch_mesh_, {}, transform);
}

void Renderer::draw_panel(const Rect2& rect, const StyleBox& style, const Transform2D& transform,
                          const Color& modulate) {
  scratch_mesh_.clear();
  append_panel(scratch_mesh_, rect, style);
  // append_panel() takes no tint, so it is applied while the vertices are mapped.
  draw_geometry(scratch_mesh_, {}, transform, BlendMode::MIX, modulate);
}

void Renderer::draw_polygon(std::span<const Vec2> points, const Color& color,
                            const Transform2D& transform) {
  scratch_mesh_.clear();
  append_polygon(scratch_mesh_, points, color);
  draw_geometry(scratch_mesh_, {}, transform);
}

void Renderer::draw_polyline(std::span<const Vec2> points, float width, const Color& color,
                             const Transform2D& transform, bool closed) {
  scratch_mesh_.clear();
  append_polyline(scratch_mesh_, points, width, color, closed);
  draw_geometry(scratch_mesh_, {}, transform);
}

RenderTargetScope::RenderTargetScope(Renderer& renderer, const Texture& target,
                                     const Transform2D& canvas)
    : renderer_(renderer),
      previous_target_(renderer.get_target()),
      previous_canvas_(renderer.get_canvas_transform()),
      previous_clip_(renderer.get_clip_rect()) {
  renderer_.set_target(target);
  renderer_.set_canvas_transform(canvas);
  // The clip goes last because it is applied to the target that is current.
  renderer_.set_clip_rect(std::nullopt);
}

RenderTargetScope::~RenderTargetScope() {
  // Same order as in the constructor: the saved clip is in canvas positions and needs the old
  // transform back first. Nested scopes must end in reverse order, or the wrong state is put back.
  renderer_.set_target(previous_target_);
  renderer_.set_canvas_transform(previous_canvas_);
  renderer_.set_clip_rect(previous_clip_);
}

}  // namespace engine
