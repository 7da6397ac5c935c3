// The look of the Gold Leaf paint: #c99a1e, #f5cf4a and #fff1b0 swirling on #fff4d6.
#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "views/paints/paint_visual.h"

namespace {

class GoldLeafLook : public PaintVisual {
 public:
  GoldLeafLook() {
    bg_color = engine::Color::from_rgba8(0xff, 0xf4, 0xd6);
    main_material->set_parameter("spin_rotation", 0.0f);
    main_material->set_parameter("colour_1", engine::Color::from_rgba8(0xc9, 0x9a, 0x1e));
    main_material->set_parameter("colour_2", engine::Color::from_rgba8(0xf5, 0xcf, 0x4a));
    main_material->set_parameter("colour_3", engine::Color::from_rgba8(0xff, 0xf1, 0xb0));
  }
};

[[maybe_unused]] const bool registered = PaintVisualRegistry::add<GoldLeafLook>("p002");

}  // namespace
