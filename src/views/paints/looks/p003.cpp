// The look of the Starlight paint: #232a6b, #f2c94c and #fff8d6 swirling on #e8e9f7.
#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "views/paints/paint_visual.h"

namespace {

class StarlightLook : public PaintVisual {
 public:
  StarlightLook() {
    bg_color = engine::Color::from_rgba8(0xe8, 0xe9, 0xf7);
    main_material->set_parameter("spin_rotation", 0.0f);
    main_material->set_parameter("colour_1", engine::Color::from_rgba8(0x23, 0x2a, 0x6b));
    main_material->set_parameter("colour_2", engine::Color::from_rgba8(0xf2, 0xc9, 0x4c));
    main_material->set_parameter("colour_3", engine::Color::from_rgba8(0xff, 0xf8, 0xd6));
  }
};

[[maybe_unused]] const bool registered = PaintVisualRegistry::add<StarlightLook>("p003");

}  // namespace
