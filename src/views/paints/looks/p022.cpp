// The look of the Milliners Plum paint: #7a2456, #c25a95 and #f2c1dc swirling on #f5e1ee.
#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "views/paints/paint_visual.h"

namespace {

class MillinersPlumLook : public PaintVisual {
 public:
  MillinersPlumLook() {
    bg_color = engine::Color::from_rgba8(0xf5, 0xe1, 0xee);
    main_material->set_parameter("spin_rotation", 0.0f);
    main_material->set_parameter("colour_1", engine::Color::from_rgba8(0x7a, 0x24, 0x56));
    main_material->set_parameter("colour_2", engine::Color::from_rgba8(0xc2, 0x5a, 0x95));
    main_material->set_parameter("colour_3", engine::Color::from_rgba8(0xf2, 0xc1, 0xdc));
  }
};

[[maybe_unused]] const bool registered = PaintVisualRegistry::add<MillinersPlumLook>("p022");

}  // namespace
