/*
 * Draws the box from a cached mesh, or directly through the canvas when a material is set.
 */
#include "engine/canvas/panel.h"

#include "engine/canvas/canvas_draw.h"
#include "engine/gfx/shapes.h"

namespace engine {

void Panel::draw(CanvasDraw& canvas) {
  if (canvas.material()) {  // effects build their own geometry each frame
    canvas.panel(Rect2({}, get_size()), style_);
    return;
  }
  // style() hands out a mutable reference, so style changes can only be noticed by comparing.
  if (!mesh_built_ || mesh_size_ != get_size() || !(mesh_style_ == style_)) {
    mesh_.clear();
    append_panel(mesh_, Rect2({}, get_size()), style_);
    mesh_size_ = get_size();
    mesh_style_ = style_;
    mesh_built_ = true;
  }
  canvas.geometry(mesh_, {});
}

}  // namespace engine
