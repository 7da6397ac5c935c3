// The look of the Lucky Green paint: #2f8a2a, #68ad2b and #c8f2a8 swirling on #e2f7e0.
#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "views/paints/paint_visual.h"

namespace {

class LuckyGreenLook : public PaintVisual {
 public:
  LuckyGreenLook() {
    bg_color = engine::Color::from_rgba8(0xe2, 0xf7, 0xe0);
    main_material->set_parameter("spin_rotation", 0.0f);
    main_material->set_parameter("colour_1", engine::Color::from_rgba8(0x2f, 0x8a, 0x2a));
    main_material->set_parameter("colour_2", engine::Color::from_rgba8(0x68, 0xad, 0x2b));
    main_material->set_parameter("colour_3", engine::Color::from_rgba8(0xc8, 0xf2, 0xa8));
  }
};

[[maybe_unused]] const bool registered = PaintVisualRegistry::add<LuckyGreenLook>("p010");

}  // namespace
