/*
 * Builds a fresh mesh from the outline on each draw, shifts it by the offset and hands it over;
 * fewer than three points draw nothing.
 */
#include "engine/canvas/polygon_2d.h"

#include "engine/canvas/canvas_draw.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/shapes.h"

namespace engine {

void Polygon2D::draw(CanvasDraw& canvas) {
  if (polygon_.size() < 3) return;
  Mesh mesh;
  append_polygon(mesh, polygon_, color_, uv_);
  if (offset_ != Vec2()) mesh.transform(Transform2D::translation(offset_));
  canvas.geometry(mesh, texture_);
}

}  // namespace engine
