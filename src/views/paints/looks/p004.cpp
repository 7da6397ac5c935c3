// The look of the Copper Wash paint: #a8552a, #d9885a and #f2c3a0 swirling on #f7e4d8.
#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "views/paints/paint_visual.h"

namespace {

class CopperWashLook : public PaintVisual {
 public:
  CopperWashLook() {
    bg_color = engine::Color::from_rgba8(0xf7, 0xe4, 0xd8);
    main_material->set_parameter("spin_rotation", 0.0f);
    main_material->set_parameter("colour_1", engine::Color::from_rgba8(0xa8, 0x55, 0x2a));
    main_material->set_parameter("colour_2", engine::Color::from_rgba8(0xd9, 0x88, 0x5a));
    main_material->set_parameter("colour_3", engine::Color::from_rgba8(0xf2, 0xc3, 0xa0));
  }
};

[[maybe_unused]] const bool registered = PaintVisualRegistry::add<CopperWashLook>("p004");

}  // namespace
