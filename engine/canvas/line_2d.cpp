/*
 * Hands the stored points and look to the canvas as one polyline.
 */
#include "engine/canvas/line_2d.h"

#include "engine/canvas/canvas_draw.h"

namespace engine {

void Line2D::draw(CanvasDraw& canvas) {
  canvas.polyline(points_, width_, color_, closed_);
}

}  // namespace engine
