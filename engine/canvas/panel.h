// Panel: a control drawn as a styled box (fill, border, rounded corners, shadow).
//
// With a SWIRL material the fill takes the swirl's colours (a paint's panel).
#pragma once

#include "engine/canvas/control.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/style_box.h"

namespace engine {

class Panel : public Control {
 public:
  using Control::Control;

  void set_style(const StyleBox& style) { style_ = style; }
  const StyleBox& get_style() const { return style_; }
  StyleBox& style() { return style_; }

  void draw(CanvasDraw& canvas) override;

 private:
  StyleBox style_;
  // The panel's triangles, rebuilt only when its size or style changes: most panels stand
  // still, and building rounded corners and shadows is the costly part of drawing them.
  Mesh mesh_;
  Vec2 mesh_size_;
  StyleBox mesh_style_;
  bool mesh_built_ = false;
};

}  // namespace engine
