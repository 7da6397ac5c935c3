// The look of the Copper Wash paint: #8c3f1a, #d9885a and #7cc4aa swirling on #f5e3d6.
#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "views/paints/paint_visual.h"

namespace {

class CopperWashLook : public PaintVisual {
 public:
  CopperWashLook() {
    bg_color = engine::Color::from_rgba8(0xf5, 0xe3, 0xd6);
    main_material->set_parameter("spin_rotation", 0.0f);
    main_material->set_parameter("colour_1", engine::Color::from_rgba8(0x8c, 0x3f, 0x1a));
    main_material->set_parameter("colour_2", engine::Color::from_rgba8(0xd9, 0x88, 0x5a));
    main_material->set_parameter("colour_3", engine::Color::from_rgba8(0x7c, 0xc4, 0xaa));
  }
};

[[maybe_unused]] const bool registered = PaintVisualRegistry::add<CopperWashLook>("p004");

}  // namespace
