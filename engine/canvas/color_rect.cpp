/*
 * Fills the control's whole rectangle, through the item's material if set.
 */
#include "engine/canvas/color_rect.h"

#include "engine/canvas/canvas_draw.h"

namespace engine {

void ColorRect::draw(CanvasDraw& canvas) {
  canvas.rect(Rect2({}, get_size()), color_);
}

}  // namespace engine
