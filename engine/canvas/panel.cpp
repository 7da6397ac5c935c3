#include "engine/canvas/panel.h"

#include "engine/canvas/canvas_draw.h"

namespace engine {

void Panel::draw(CanvasDraw& canvas) {
  canvas.panel(Rect2({}, get_size()), style_);
}

}  // namespace engine
